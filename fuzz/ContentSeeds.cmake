# Writes one seed per shipped content file for the content fuzzer: the file's index in the
# loader's order as one character counted from the digit '0' ('0' to '9', then ':', ';', '<', '=' and '>'), then
# the file's text (see ContentInput.h).
# cmake -DCONTENT=<content folder> -DOUT=<seed folder> -P ContentSeeds.cmake
set(FILES playfield.toml balls.toml roster.toml numbers.toml floatingtext.toml blocks.toml layouts.toml economy.toml modules.toml cards.toml perks.toml tutorial.toml achievements.toml drones.toml services.toml)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(index 0)
foreach(name ${FILES})
  file(READ ${CONTENT}/${name} text)
  math(EXPR code "48 + ${index}")
  string(ASCII ${code} lead)
  file(WRITE ${OUT}/${index}-${name} "${lead}${text}")
  math(EXPR index "${index} + 1")
endforeach()
