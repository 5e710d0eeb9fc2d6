set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Werror)

# Results are exact to the bit, so a product and a sum are always rounded separately.
add_compile_options(-ffp-contract=off)

if(TINTORA_SANITIZERS)
  add_compile_options(-O1 -g1 -fno-omit-frame-pointer
                      -fsanitize=${TINTORA_SANITIZERS} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${TINTORA_SANITIZERS})
endif()

if(WIN32)
  enable_language(C RC)
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
  # The runtime goes inside, so that the DLL imports nothing but the system's own.
  add_link_options(-static)
endif()
