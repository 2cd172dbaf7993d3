// The include check on small source trees: three subsystems (low, mid, top) over an
// engine, where mid reports to two narrow headers of top. Each case writes a few files and
// graph lines and expects the check's problems word for word.
#include "IncludeCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The "calls" line lets mid reach up to top although top uses mid, and this is no loop because
// only "uses" lines form layers. The trailing "# the top" checks that comments are cut off. Lines
// added by a case start at number 6, which is the number their messages carry.
const char* const c_Graph = "platform uses\n"                           // line 1
                            "low uses platform\n"                       // 2
                            "mid uses platform low\n"                   // 3
                            "mid calls top/IFace.h top/Formatter.h\n"   // 4
                            "top uses platform low mid  # the top\n";   // 5

// A scratch src/ folder with the graph and one header in every subsystem; removed at the end.
class SourceTree {
public:
    // The process id keeps test processes running side by side apart, and the counter does the
    // same for several trees within one process. The folder is cleared first because an earlier
    // process with the same id may have left one behind.
    SourceTree()
    {
        static int counter = 0;
        m_Root = fs::temp_directory_path() /
                 ("shatterfield-layout-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(m_Root);
        // These six headers include nothing, so they add no problems, but they do count among the
        // files read. The narrow headers in c_Graph have to exist here, or each case would report
        // them as missing.
        for (const char* header : {"platform/X.h", "low/A.h", "mid/B.h", "top/IFace.h", "top/Formatter.h", "top/C.h"})
            Write(header, "#pragma once\n");
    }
    ~SourceTree()
    {
        // The overload taking an error code is used so that a failed removal does not throw out of
        // the destructor.
        std::error_code ignored;
        fs::remove_all(m_Root, ignored);
    }
    // A copy would share the folder, and the first of the two to be destroyed would delete it
    // under the other.
    SourceTree(const SourceTree&) = delete;
    SourceTree& operator=(const SourceTree&) = delete;

    // Creates the folders on the way and replaces a file that is already there, which lets a test
    // change a source between two runs. The stream is a temporary, so the text is flushed and
    // closed before the next statement reads it.
    void Write(const std::string& file, const std::string& text) const
    {
        const fs::path path = src() / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The folder has to be called "src", because messages name files from the source root's own
    // folder and the expected texts begin with "src/".
    fs::path src() const { return m_Root / "src"; }

private:
    fs::path m_Root;
};

struct Case {
    const char* what;
    std::string moreGraph; // lines after the five of c_Graph
    std::map<std::string, std::string> files;
    // Compared as a whole list, so the order counts as well as the wording.
    std::vector<std::string> problems;
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"its own subsystem, the layers it uses and the narrow headers it calls are allowed",
         "",
         {{"low/A.cpp", "#include \"low/A.h\"\n#include \"platform/X.h\"\n#include <vector>\n"},
          {"mid/B.cpp", "#include \"mid/B.h\"\n#include \"low/A.h\"\n#include \"top/IFace.h\"\n#include \"top/Formatter.h\"\n"},
          {"top/C.cpp", "#include \"C.h\"\n#include \"mid/B.h\"\n"},
          {"platform/ui/Y.cpp", "#include \"../X.h\"\n#include \"X.h\"\n"},
          {"low/Other.cpp", "#include \"generated/NotInTheTree.h\"\n"}},
         {}},
        {"a wrong-way include names its file, its line and the layers of the subsystem",
         "",
         {{"low/A.cpp", "#include \"low/A.h\"\n\n  #  include \"mid/B.h\"\n"}},
         {"src/low/A.cpp:3: includes \"mid/B.h\": low may not include mid (low uses platform)"}},
        {"of a subsystem it calls, only the narrow headers are allowed",
         "",
         {{"mid/B.cpp", "#include \"mid/B.h\"\n#include \"top/C.h\"\n"}},
         {"src/mid/B.cpp:2: includes \"top/C.h\": mid may include only top/Formatter.h, top/IFace.h of top"}},
        {"a relative include is judged by where it lands",
         "",
         {{"low/deep/A.cpp", "#include \"../../mid/B.h\"\n"}},
         {"src/low/deep/A.cpp:1: includes \"../../mid/B.h\": low may not include mid (low uses platform)"}},
        {"an exception allows its subsystem whole while something needs it",
         "low exception mid\n",
         {{"low/A.cpp", "#include \"mid/B.h\"\n"}},
         {}},
        {"an exception that nothing needs any more is to be deleted",
         "mid exception top\n",
         {{"mid/B.cpp", "#include \"top/IFace.h\"\n"}},
         {"src/subsystems.txt:6: the exception mid -> top is no longer needed (nothing in mid includes top): delete it"}},
        {"the layers may not loop",
         "low uses mid\n",
         {},
         {"src/subsystems.txt:2: low uses mid uses low: the layers may not loop"}},
        {"a folder of sources needs a line in the graph",
         "",
         {{"extra/E.cpp", "#include \"low/A.h\"\n"}},
         {"src/extra: a folder of sources that src/subsystems.txt does not name; give it a line there"}},
        {"the graph names only headers and subsystems that are there, in lines it can read",
         "mid calls top/Gone.h\nmid usess low\nlow uses ghost\ntop calls top/C.h low/A.h\n",
         {},
         {"src/subsystems.txt:7: expected NAME uses|calls|exception ..., found \"mid usess low\"",
          "src/subsystems.txt:2: low uses ghost, which has no line of its own",
          "src/subsystems.txt:9: top calls low/A.h, but it uses low whole anyway",
          "src/subsystems.txt:9: top calls top/C.h, a header of its own",
          "src/subsystems.txt:6: mid calls top/Gone.h, which does not exist"}},
    };
    return cases;
}

} // namespace

// Each case gets a fresh tree, so files written for one cannot affect the next, and the trace
// names the case that failed.
TEST(IncludeCheck, JudgesEveryIncludeAgainstTheGraph)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        SourceTree tree;
        tree.Write("subsystems.txt", c_Graph + c.moreGraph);
        for (const auto& [file, text] : c.files)
            tree.Write(file, text);
        const Layout::IncludeCheck::Result result = Layout::IncludeCheck::Run(tree.src(), tree.src() / "subsystems.txt");
        EXPECT_EQ(result.problems, c.problems);
    }
}

TEST(IncludeCheck, TheReportEndsWithTheCountOfProblemsAndTheExitCode)
{
    SourceTree tree;
    tree.Write("subsystems.txt", std::string(c_Graph) + "low exception top\n");
    tree.Write("low/A.cpp", "#include \"top/C.h\"\n#include \"mid/B.h\"\n");
    std::ostringstream failing;
    EXPECT_EQ(Layout::IncludeCheck::Report(Layout::IncludeCheck::Run(tree.src(), tree.src() / "subsystems.txt"), failing), 1);
    EXPECT_EQ(failing.str(), "src/low/A.cpp:2: includes \"mid/B.h\": low may not include mid (low uses platform)\n"
                             "1 problem with src/subsystems.txt\n");

    // Overwriting the source drops the refused include and keeps the one that needs the exception;
    // without it the exception itself would become a problem.
    tree.Write("low/A.cpp", "#include \"top/C.h\"\n");
    tree.Write("mid/B.cpp", "#include \"top/IFace.h\"\n");
    std::ostringstream passing;
    // The 8 files are the six headers of the tree plus low/A.cpp and mid/B.cpp. The include of
    // top/IFace.h is the one through a narrow header, and top/C.h is the one through the
    // exception.
    EXPECT_EQ(Layout::IncludeCheck::Report(Layout::IncludeCheck::Run(tree.src(), tree.src() / "subsystems.txt"), passing), 0);
    EXPECT_EQ(passing.str(), "the includes of 8 files follow src/subsystems.txt (1 through narrow headers)\n"
                             "still through an exception: low -> top (1 include)\n");
}
