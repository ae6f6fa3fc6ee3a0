# Warning flags shared by every target of the project.
add_library(pelletworks_warnings INTERFACE)
target_compile_options(pelletworks_warnings INTERFACE -Wall -Wextra)
if(PELLETWORKS_WERROR)
  target_compile_options(pelletworks_warnings INTERFACE -Werror)
endif()
