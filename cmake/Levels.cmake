# One source, five builds. Each instruction-set level is an object library that compiles the
# families' kernels with that level's flags, into that level's namespace.

set(TINTORA_LEVELS 0 1 2 3 4)
set(TINTORA_LEVEL_FLAGS_0 "")
set(TINTORA_LEVEL_FLAGS_1 -msse3)
set(TINTORA_LEVEL_FLAGS_2 -mssse3)
set(TINTORA_LEVEL_FLAGS_3 -msse4.1)
set(TINTORA_LEVEL_FLAGS_4 -mavx)
if(MINGW)
  # MinGW does not align the stack for 256-bit spills.
  list(APPEND TINTORA_LEVEL_FLAGS_4 -Wa,-muse-unaligned-vector-move)
endif()

# Creates the five object libraries and archives them in `library`.
function(tintora_add_levels library)
  foreach(level IN LISTS TINTORA_LEVELS)
    set(objects tintora_level${level})
    add_library(${objects} OBJECT)
    target_compile_definitions(${objects} PRIVATE TINTORA_LEVEL=L${level} TINTORA_LEVEL_NUMBER=${level})
    # Loops start on a cache line, so that a kernel's speed does not depend on where the linker
    # happens to place its level's code.
    target_compile_options(${objects} PRIVATE ${TINTORA_LEVEL_FLAGS_${level}} -fno-exceptions -falign-loops=64)
    target_sources(${library} PRIVATE $<TARGET_OBJECTS:${objects}>)

    # The linter reads each kernel as the plainest and as the widest level.
    if(level MATCHES "[123]")
      set_target_properties(${objects} PROPERTIES EXPORT_COMPILE_COMMANDS OFF)
    endif()

    # Sanitizer builds inline too little to pass this check, and never ship.
    if(level GREATER 0 AND NOT TINTORA_SANITIZERS)
      add_custom_command(TARGET ${library} PRE_LINK
        COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLEVEL=${level} "-DOBJECTS=$<TARGET_OBJECTS:${objects}>"
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckLevelIsolation.cmake
        VERBATIM)
    endif()
  endforeach()
endfunction()

# tintora_level_sources([FROM <level>] <source>...)
# Compiles the sources once for each level, starting at level 0 or at the one given.
function(tintora_level_sources)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" FROM "")
  foreach(level IN LISTS TINTORA_LEVELS)
    if(NOT level LESS "${ARG_FROM}")
      target_sources(tintora_level${level} PRIVATE ${ARG_UNPARSED_ARGUMENTS})
    endif()
  endforeach()
endfunction()
