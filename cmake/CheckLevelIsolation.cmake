# Fails the build when a vector level's instructions could run on a processor that lacks them.
#
# An inline function from outside the level's namespace (std::clamp, say) that the compiler chose
# not to inline is emitted with the level's instructions under its ordinary name, and the linker
# may hand that copy to level 0. A static initialiser runs on every processor. So the only code a
# level may expose is code that bears the level's name.

execute_process(COMMAND ${NM} --defined-only --demangle --print-file-name ${OBJECTS}
                OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)

string(REGEX REPLACE "[][;]" "_" symbols "${symbols}")
string(REGEX MATCHALL "[^\n]*( [TW] |_GLOBAL__sub_I_)[^\n]*" exposed "${symbols}")
list(FILTER exposed EXCLUDE REGEX " [TW] .*tintora::L${LEVEL}::")

if(exposed)
  list(JOIN exposed "\n  " lines)
  message(FATAL_ERROR "Level ${LEVEL} exposes code outside its namespace. Move it into the namespace, "
                      "mark it TINTORA_INLINE or compile it once:\n  ${lines}")
endif()
