# Kestrine is built with the hardening Debian builds its own packages with
# (dpkg-buildflags with hardening=+all on Debian 12): a stack protector for
# every function with arrays or addresses taken, format strings checked,
# fortified C library calls where the build optimises, read-only relocations
# resolved at start (full RELRO), and a position-independent executable.
# Included from the top-level CMakeLists.txt before any target is made.

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time)
# The C library fortifies its calls only in an optimised build, and warns
# (an error here) without optimisation: the Debug and sanitizer builds go
# without.
add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
