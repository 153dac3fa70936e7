find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

# The content builder keeps its own records, and runs only the generators whose inputs have changed.
add_custom_target(content ALL
  COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/content/build.py ${PROJECT_BINARY_DIR}/data
  COMMENT "Building content"
  VERBATIM)

install(DIRECTORY ${PROJECT_BINARY_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kestrow)
