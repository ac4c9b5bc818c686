# Kestrine at home on a Linux desktop: its identity (application id, version,
# web address) in one place, its own chime, its icons and desktop files, what
# `cmake --install` puts where, and the Debian package (`cpack -G DEB`).
# Included from the top-level CMakeLists.txt once kestrine_core and kestrine
# exist.

include(GNUInstallDirs)

# The reverse-DNS id names the desktop entry, the icon and the AppStream
# component; the program tells Qt the same id.
set(KESTRINE_APP_ID "org.velmor.Kestrine")
set(KESTRINE_HOMEPAGE "https://www.velmor.org/kestrine/" CACHE STRING
    "The maker's web address, ending in /: shown by the about box, named by the package")
set(KESTRINE_MAINTAINER "The Kestrine developers <kestrine@velmor.org>" CACHE STRING
    "Maintainer of the Debian package, as \"Name <address>\"")

# The address lands in C++ strings, XML and package fields: keep it a plain URL.
if(NOT KESTRINE_HOMEPAGE MATCHES "^https?://[A-Za-z0-9._~:/?#@!$'()*+,;=%-]+/$")
    message(FATAL_ERROR "KESTRINE_HOMEPAGE must be an http(s) address ending in /, "
                        "without spaces, quotes, < > or &: ${KESTRINE_HOMEPAGE}")
endif()

# Data files are found relative to the program, so an installed tree can move.
set(KESTRINE_DATA_DIR "${CMAKE_INSTALL_DATADIR}/kestrine")
file(RELATIVE_PATH KESTRINE_DATA_FROM_BINARY
    "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_PREFIX}/${KESTRINE_DATA_DIR}")
# Kestrine's own modules (the sound player) lie in a private folder of the
# library folder, per architecture where the system has one (Debian's
# lib/x86_64-linux-gnu/kestrine), where the dynamic linker does not look.
if(CMAKE_LIBRARY_ARCHITECTURE)
    set(KESTRINE_MODULES_DIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}/kestrine")
else()
    set(KESTRINE_MODULES_DIR "${CMAKE_INSTALL_LIBDIR}/kestrine")
endif()
file(RELATIVE_PATH KESTRINE_MODULES_FROM_BINARY
    "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_PREFIX}/${KESTRINE_MODULES_DIR}")

set(KESTRINE_GENERATED "${CMAKE_BINARY_DIR}/generated")
configure_file(${CMAKE_SOURCE_DIR}/platform/BuildInfo.h.in
               ${KESTRINE_GENERATED}/platform/BuildInfo.h @ONLY)
target_include_directories(kestrine_core PUBLIC ${KESTRINE_GENERATED})

# Desktop entry and AppStream metadata, with the id and the address filled in
# (desktop-english/), and then each language's words (desktop/, what is
# installed; written by tools/desktop_texts.cpp, see Translations.cmake).
set(KESTRINE_DESKTOP_DIR "${CMAKE_BINARY_DIR}/desktop")
set(KESTRINE_DESKTOP_ENGLISH_DIR "${CMAKE_BINARY_DIR}/desktop-english")
set(KESTRINE_DESKTOP_FILE "${KESTRINE_DESKTOP_DIR}/${KESTRINE_APP_ID}.desktop")
set(KESTRINE_METAINFO_FILE "${KESTRINE_DESKTOP_DIR}/${KESTRINE_APP_ID}.metainfo.xml")
set(KESTRINE_DESKTOP_ENGLISH "${KESTRINE_DESKTOP_ENGLISH_DIR}/${KESTRINE_APP_ID}.desktop")
set(KESTRINE_METAINFO_ENGLISH "${KESTRINE_DESKTOP_ENGLISH_DIR}/${KESTRINE_APP_ID}.metainfo.xml")
configure_file(${CMAKE_SOURCE_DIR}/resources/kestrine.desktop.in ${KESTRINE_DESKTOP_ENGLISH} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/kestrine.metainfo.xml.in ${KESTRINE_METAINFO_ENGLISH}
               @ONLY)
# The login entry is written from the same desktop entry (the session shows
# only its name, which no language changes).
qt_add_resources(kestrine_core kestrine_desktop_entry PREFIX "/desktop"
    BASE ${KESTRINE_DESKTOP_ENGLISH_DIR} FILES ${KESTRINE_DESKTOP_ENGLISH})

# The default chime lies beside the program in the build tree
# (the program's path + ".wav"), and in the data folder once installed.
add_executable(make_chime ${CMAKE_SOURCE_DIR}/tools/make_chime.cpp)
set_target_properties(make_chime PROPERTIES AUTOMOC OFF AUTOUIC OFF)
set(KESTRINE_CHIME "${CMAKE_BINARY_DIR}/kestrine.wav")
add_custom_command(OUTPUT ${KESTRINE_CHIME}
    COMMAND make_chime ${KESTRINE_CHIME}
    DEPENDS make_chime
    COMMENT "Making the chime kestrine.wav"
    VERBATIM)
add_custom_target(kestrine_chime ALL DEPENDS ${KESTRINE_CHIME})
add_dependencies(kestrine kestrine_chime)

# PNG sizes of the SVG icon for the hicolor theme, rendered at build time.
set(KESTRINE_ICON_SVG "${CMAKE_SOURCE_DIR}/resources/icons/kestrine.svg")
set(KESTRINE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(KESTRINE_ICON_DIR "${CMAKE_BINARY_DIR}/icons/hicolor")
add_executable(render_icon ${CMAKE_SOURCE_DIR}/tools/render_icon.cpp)
target_link_libraries(render_icon PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(render_icon PROPERTIES AUTOMOC OFF AUTOUIC OFF)
set(KESTRINE_ICON_PNGS "")
foreach(size ${KESTRINE_ICON_SIZES})
    list(APPEND KESTRINE_ICON_PNGS "${KESTRINE_ICON_DIR}/${size}x${size}/apps/${KESTRINE_APP_ID}.png")
endforeach()
add_custom_command(OUTPUT ${KESTRINE_ICON_PNGS}
    COMMAND render_icon ${KESTRINE_ICON_SVG} ${KESTRINE_ICON_DIR} ${KESTRINE_APP_ID}
            ${KESTRINE_ICON_SIZES}
    DEPENDS render_icon ${KESTRINE_ICON_SVG}
    COMMENT "Rendering the application icon"
    VERBATIM)
add_custom_target(kestrine_icons ALL DEPENDS ${KESTRINE_ICON_PNGS})

# The manual page and the package's changelog, compressed as Debian wants
# them; the copyright file in Debian's machine-readable format, with the
# license's text from LICENSE.
set(KESTRINE_DOC_DIR "${CMAKE_BINARY_DIR}/doc")
set(KESTRINE_MANPAGE_GZ "${KESTRINE_DOC_DIR}/kestrine.1.gz")
set(KESTRINE_CHANGELOG_GZ "${KESTRINE_DOC_DIR}/changelog.gz")
set(KESTRINE_COPYRIGHT "${KESTRINE_DOC_DIR}/copyright")
foreach(pair "docs/kestrine.1|${KESTRINE_MANPAGE_GZ}"
             "resources/debian/changelog|${KESTRINE_CHANGELOG_GZ}")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 compressed)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/${source} -DOUT=${compressed}
                -P ${CMAKE_SOURCE_DIR}/cmake/Gzip.cmake
        DEPENDS ${CMAKE_SOURCE_DIR}/${source} ${CMAKE_SOURCE_DIR}/cmake/Gzip.cmake
        COMMENT "Compressing ${source}"
        VERBATIM)
endforeach()
add_custom_target(kestrine_docs ALL DEPENDS ${KESTRINE_MANPAGE_GZ} ${KESTRINE_CHANGELOG_GZ})
# A license paragraph: each line indented by one space, an empty line as " .".
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE license_lines)
set(KESTRINE_LICENSE_TEXT "")
foreach(line IN LISTS license_lines)
    if(line STREQUAL "")
        set(line ".")
    endif()
    string(APPEND KESTRINE_LICENSE_TEXT " ${line}\n")
endforeach()
# Only the permission notice, not the title and copyright line above it.
string(REGEX REPLACE "^.*\n \.\n( Permission)" "\\1" KESTRINE_LICENSE_TEXT
       "${KESTRINE_LICENSE_TEXT}")
string(REGEX REPLACE "\n$" "" KESTRINE_LICENSE_TEXT "${KESTRINE_LICENSE_TEXT}")
configure_file(${CMAKE_SOURCE_DIR}/resources/debian/copyright.in ${KESTRINE_COPYRIGHT} @ONLY)

# ---------------------------------------------------------------------------
# Installing: the program and what the desktop looks for. Tests, benchmarks
# and the tools above stay in the build tree.

install(TARGETS kestrine RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS kestrine_sound LIBRARY DESTINATION ${KESTRINE_MODULES_DIR})
# A stripped install (`cmake --install --strip`, the package) also drops the
# compiler's notes, as Debian's own packages do.
install(CODE "
if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/kestrine\"
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KESTRINE_MODULES_DIR}/libkestrine_sound.so\"
                    COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(FILES ${KESTRINE_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KESTRINE_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KESTRINE_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KESTRINE_APP_ID}.svg)
# The one-colour shape for desktops that draw symbolic icons in their own
# colour.
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/kestrine-symbolic.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/symbolic/apps
        RENAME ${KESTRINE_APP_ID}-symbolic.svg)
foreach(size ${KESTRINE_ICON_SIZES})
    install(FILES ${KESTRINE_ICON_DIR}/${size}x${size}/apps/${KESTRINE_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${KESTRINE_CHIME} DESTINATION ${KESTRINE_DATA_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/Translations.cmake)
install(FILES ${KESTRINE_COPYRIGHT} ${KESTRINE_CHANGELOG_GZ}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestrine)
install(FILES ${KESTRINE_MANPAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# ---------------------------------------------------------------------------
# The Debian package: `cpack -G DEB` in the build folder.

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "kestrine")
set(CPACK_PACKAGE_VENDOR "The Kestrine developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${KESTRINE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "repeating countdown, hourly chime and daily alarm in the tray")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrine sits in the system tray and keeps time for you: a repeating
countdown that alerts you when its period has run out and starts again, an
hourly chime, a daily alarm, and two small always-on-top windows, a timer and
a clock. It works on KDE Plasma, GNOME with a tray extension, Xfce and any
X11 desktop with a system tray.")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KESTRINE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KESTRINE_HOMEPAGE}")
# dpkg-shlibdeps names the libraries the program links. What Qt loads at
# run time comes with them on Debian 12: the xcb platform plugin with
# libqt6gui6, the SVG icon engine and image plugin with libqt6svg6 (which the
# program links too). QSoundEffect decodes WAV itself and plays through
# PulseAudio inside libqt6multimedia6 (no GStreamer or FFmpeg plugin is loaded
# for it), so it wants a PulseAudio server, PipeWire's or the classic one;
# without one the sounds are silent and nothing else changes. The seven-segment
# face of the floating windows is only recommended: they fall back to monospace.
# Files and web addresses open through xdg-open; without it Qt looks for a
# browser or launcher of its own. Qt's own translations put its standard
# buttons and the file dialog in the user's language; without them they
# stay English.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-dseg, pipewire-pulse | pulseaudio, xdg-utils, qt6-translations-l10n")
include(CPack)
