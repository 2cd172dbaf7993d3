/*
 * Turns a slash-separated path into an object of the scene, and works buttons found that way. The
 * path is first split into parts of a name and an optional index, then the parts are matched level
 * by level from the root objects down, trying further siblings when one leads nowhere. The widget
 * finders build on that search and ask the found object for its component. Pressing adds a check
 * that nothing stops the button, and only then sends it the pointer calls. Failures come back as
 * null or false with a sentence in the caller's string.
 */
#include "app/ScenePaths.h"

#include "app/NumberWord.h"
#include "app/WordQuote.h"

#include "platform/GameObject.h"
#include "platform/ObjectPath.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupFade.h"
#include "platform/ui/TextLabel.h"

#include <optional>
#include <vector>

namespace App {

namespace {
struct Part {
    // A view into the caller's path text, so a Part must not outlive that text.
    std::string_view name;
    std::optional<long long> index; // none: any of that name
};

// "Name" or "Name[n]"; false with *problem for a part that names nothing.
bool ReadPart(std::string_view text, Part* part, std::string* problem)
{
    part->name = text;
    part->index.reset();
    // The last bracket opens the index, and only when the text also ends in ']'. For
    // "FloatingText[3]" the bracket is at 12 of 15 characters, so the digits are the 15 - 12 - 2 =
    // 1 character after it. A text such as "A[b" stays a plain name.
    const std::size_t open = text.rfind('[');
    if (!text.empty() && text.back() == ']' && open != std::string_view::npos) {
        const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
        long long index = 0;
        // Digits alone are let through, so a sign, a space or the empty "A[]" is refused before
        // the number is read.
        const bool plain = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
        if (!plain || !NumberWord::Read(digits, NumberWord::Whole{0, ScenePaths::c_MaxIndex}, &index)) {
            *problem = "the index of a scene path part is a whole number " +
                       NumberWord::Describe(NumberWord::Whole{0, ScenePaths::c_MaxIndex}) + ", found " +
                       WordQuote::Quote(text);
            return false;
        }
        part->name = text.substr(0, open);
        part->index = index;
    }
    // Catches the empty part and also "[3]", whose name is empty once the index is cut off.
    if (part->name.empty()) {
        *problem = "a scene path part has no name";
        return false;
    }
    return true;
}

// Splits at each slash and stops at the first bad part. An empty path still yields one empty part,
// and "UI/" yields an empty second one, so both are refused; on success there is at least one
// part, which Resolve relies on.
bool ReadParts(std::string_view path, std::vector<Part>* parts, std::string* problem)
{
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        Part part;
        if (!ReadPart(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start), &part,
                      problem))
            return false;
        parts->push_back(part);
        if (slash == std::string_view::npos)
            return true;
        start = slash + 1;
    }
}

// The candidates of one part among `siblings`: the n-th of its name, or all of its name.
std::vector<Engine::GameObject*> Matches(const std::vector<Engine::GameObject*>& siblings, const Part& part)
{
    std::vector<Engine::GameObject*> named;
    // Destroyed objects are skipped before counting, so they take up no index: if the first of
    // three is destroyed, the second answers to [0].
    for (Engine::GameObject* object : siblings)
        if (!object->IsDestroyed() && object->name() == part.name)
            named.push_back(object);
    if (!part.index)
        return named;
    if (*part.index < static_cast<long long>(named.size()))
        return {named[static_cast<std::size_t>(*part.index)]};
    return {};
}

std::vector<Engine::GameObject*> Children(const Engine::GameObject& object)
{
    std::vector<Engine::GameObject*> children;
    for (Engine::Transform* child : object.transform().children())
        children.push_back(&child->gameObject());
    return children;
}

// Searches depth first and backs out of a candidate whose children lack the rest of the path. With
// two siblings named Panel of which only the second holds Ok, "Panel/Ok" finds that Ok, while
// "Panel[0]/Ok" finds nothing. `at` must be a valid position in `parts`.
Engine::GameObject* Resolve(const std::vector<Engine::GameObject*>& siblings, const std::vector<Part>& parts, std::size_t at)
{
    for (Engine::GameObject* candidate : Matches(siblings, parts[at])) {
        if (at + 1 == parts.size())
            return candidate;
        if (Engine::GameObject* found = Resolve(Children(*candidate), parts, at + 1))
            return found;
    }
    return nullptr;
}

std::string PartText(const Part& part)
{
    return std::string(part.name) + (part.index ? "[" + std::to_string(*part.index) + "]" : "");
}

// Why a path found nothing, following its first candidates: the first part that is missing.
std::string WhyNothing(const std::vector<Engine::GameObject*>& roots, const std::vector<Part>& parts)
{
    std::vector<Engine::GameObject*> siblings = roots;
    std::string walked;
    for (const Part& part : parts) {
        // Matched without the index, to tell a name that is missing altogether from an index that
        // is too large: with 3 of a name, [3] is reported as "3 named ...", since the last is [2].
        const std::vector<Engine::GameObject*> matches = Matches(siblings, Part{part.name, std::nullopt});
        const std::string under = walked.empty() ? "at the top of the scene" : "under " + walked;
        if (matches.empty())
            return "nothing named " + std::string(part.name) + " " + under;
        if (part.index && *part.index >= static_cast<long long>(matches.size()))
            return std::to_string(matches.size()) + " named " + std::string(part.name) + " " + under +
                   ", counted from 0";
        // Goes on under the indexed object, or under the first when there is no index. Both checks
        // above have passed, so the position exists.
        siblings = Children(*matches[part.index ? static_cast<std::size_t>(*part.index) : 0]);
        walked += (walked.empty() ? "" : "/") + PartText(part);
    }
    return "";
}
} // namespace

bool ScenePaths::Check(std::string_view path, std::string* problem)
{
    std::vector<Part> parts;
    return ReadParts(path, &parts, problem);
}

Engine::GameObject* ScenePaths::FindObject(Engine::Scene& scene, const std::string& path, std::string* error)
{
    std::vector<Part> parts;
    std::string problem;
    if (!ReadParts(path, &parts, &problem)) {
        *error = problem;
        return nullptr;
    }
    const std::vector<Engine::GameObject*> roots = scene.RootObjects();
    if (Engine::GameObject* found = Resolve(roots, parts, 0))
        return found;
    *error = "nothing at the scene path " + path;
    // The reason follows one route only, so where several siblings share a name it describes the
    // first of them.
    if (const std::string why = WhyNothing(roots, parts); !why.empty())
        *error += " (" + why + ")";
    return nullptr;
}

Engine::Button* ScenePaths::FindButton(Engine::Scene& scene, const std::string& path, std::string* error)
{
    Engine::GameObject* object = FindObject(scene, path, error);
    if (object == nullptr)
        return nullptr;
    auto* button = object->GetComponent<Engine::Button>();
    if (button == nullptr)
        *error = path + " is not a button";
    return button;
}

Engine::TextLabel* ScenePaths::FindLabel(Engine::Scene& scene, const std::string& path, std::string* error)
{
    Engine::GameObject* object = FindObject(scene, path, error);
    if (object == nullptr)
        return nullptr;
    auto* label = object->GetComponent<Engine::TextLabel>();
    if (label == nullptr)
        *error = path + " has no text label";
    return label;
}

Engine::Button* ScenePaths::FindPressable(Engine::Scene& scene, const std::string& path, std::string* error)
{
    Engine::Button* button = FindButton(scene, path, error);
    if (button == nullptr)
        return nullptr;
    // Checked before any pointer call, so a refused press leaves the button untouched.
    if (const std::string why = WhyNotInteractable(*button); !why.empty()) {
        *error = "the button at " + path + " is not interactable (" + why + ")";
        return nullptr;
    }
    return button;
}

bool ScenePaths::Press(Engine::Scene& scene, const std::string& path, std::string* error)
{
    Engine::Button* button = FindPressable(scene, path, error);
    if (button == nullptr)
        return false;
    // Both halves happen at once, with no frame between them; a caller that wants frames in
    // between uses PointerDown and PointerUp itself.
    PointerDown(*button);
    PointerUp(*button);
    return true;
}

void ScenePaths::PointerDown(Engine::Button& button)
{
    button.NotifyPressedOver(true);
    button.NotifyPointerDown();
}

void ScenePaths::PointerUp(Engine::Button& button)
{
    button.NotifyPressedOver(false);
    button.NotifyPointerUp();
    button.NotifyClick(); // clicks only while interactable
}

// Goes from the outermost obstacle to the finest, and the first one found is the answer: a hidden
// button is reported as hidden even if its own flag is off too.
std::string ScenePaths::WhyNotInteractable(const Engine::Button& button)
{
    std::string why;
    if (!IsActive(button.gameObject(), &why))
        return "not shown, switched off: " + why;
    if (!button.enabled())
        return "its button is switched off";
    if (!button.interactable())
        return "its own interactable flag is off";
    // Starts at the button's own object and climbs to the root, so the nearest blocking group is
    // named. A group that is switched off does not block.
    for (const Engine::Transform* t = &button.transform(); t != nullptr; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (const auto* group = dynamic_cast<const Engine::GroupFade*>(component.get());
                group != nullptr && group->enabled() && !group->interactable())
                return "its group " + Engine::ObjectPath::Of(t->gameObject()) + " is not interactable";
    // The button has the last word, so a reason the checks above do not cover still gives a
    // non-empty answer.
    return button.IsInteractable() ? "" : "not interactable";
}

bool ScenePaths::IsActive(Engine::GameObject& object, std::string* why)
{
    if (!object.activeSelf()) {
        *why = "itself";
        return false;
    }
    // Names the nearest parent that is switched off, even when others further up are off as well.
    for (Engine::Transform* parent = object.transform().parent(); parent != nullptr; parent = parent->parent())
        if (!parent->gameObject().activeSelf()) {
            std::string path = parent->gameObject().name();
            // Puts the names of the parents in front one by one, so BottomBar under UI becomes
            // "UI/BottomBar".
            for (Engine::Transform* up = parent->parent(); up != nullptr; up = up->parent())
                path = up->gameObject().name() + "/" + path;
            *why = "its parent " + path;
            return false;
        }
    return true;
}

} // namespace App
