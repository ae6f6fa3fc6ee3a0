# Warning flags shared by every target of the project; PELLETWORKS_WERROR makes them errors (CI turns it on).
add_library(pelletworks_warnings INTERFACE)
target_compile_options(pelletworks_warnings INTERFACE -Wall -Wextra)
# GCC 12 at -O2 and above reports a false overlapping copy in `"literal" + std::string`
# (GCC bug 105329), which would stop optimised builds with warnings as errors.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(pelletworks_warnings INTERFACE -Wno-restrict)
endif()
if(PELLETWORKS_WERROR)
  target_compile_options(pelletworks_warnings INTERFACE -Werror)
endif()
