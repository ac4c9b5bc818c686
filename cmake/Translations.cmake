# Kestrine in the user's language. Each language has its file in
# translations/, kestrine_<language>.ts, which lupdate keeps in step with the
# sources and a translator fills in (Qt Linguist, or any editor). The build
# compiles each into kestrine_<language>.qm beside the program
# (build/translations/), and installs them in the data folder
# (share/kestrine/translations/). Included from cmake/Desktop.cmake.
#
#   cmake --build build --target update_translations   # after a text changed
#
# kestrine_en.ts holds only the English plural forms ("1 alert open", "2
# alerts open"), compiled into the program itself: every other English text
# is the source text.

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# The languages Kestrine speaks besides English.
set(KESTRINE_LANGUAGES de fr es it pt_BR nl pl ru ja zh_CN ar)

set(KESTRINE_TS_DIR "${CMAKE_SOURCE_DIR}/translations")
set(KESTRINE_QM_DIR "${CMAKE_BINARY_DIR}/translations")
set(KESTRINE_TS_PLURALS "${KESTRINE_TS_DIR}/kestrine_en.ts")
set(KESTRINE_TS_LANGUAGES "")
foreach(language ${KESTRINE_LANGUAGES})
    list(APPEND KESTRINE_TS_LANGUAGES "${KESTRINE_TS_DIR}/kestrine_${language}.ts")
endforeach()

# Every source that holds a text for the user: the core, the program body,
# the INI engine's error reports (the engine knows no Qt, but marks them),
# and the desktop entry's and AppStream file's texts.
set(KESTRINE_TRANSLATED_SOURCES ${KESTRINE_CORE_SOURCES}
    "${CMAKE_SOURCE_DIR}/app/main.cpp"
    "${CMAKE_SOURCE_DIR}/settings/uBigIni.cpp"
    "${CMAKE_SOURCE_DIR}/resources/DesktopTexts.cpp")
set(KESTRINE_TRANSLATED_LIST "${KESTRINE_QM_DIR}/sources.lst")
# One file a line, and where lupdate looks for the headers they include (it
# needs the classes to know whose tr() it reads).
string(REPLACE ";" "\n" sources_lines "${KESTRINE_TRANSLATED_SOURCES}")
file(CONFIGURE OUTPUT "${KESTRINE_TRANSLATED_LIST}"
     CONTENT "-I${CMAKE_SOURCE_DIR}\n${sources_lines}\n")

# How lupdate reads the sources, here and in the check (tests/translations):
# no line numbers in the .ts files, so that a change elsewhere in a source
# leaves them alone and two branches that each add a text merge cleanly.
set(KESTRINE_LUPDATE_OPTIONS -locations none -no-obsolete -silent)

add_custom_target(update_translations
    COMMAND Qt6::lupdate ${KESTRINE_LUPDATE_OPTIONS} "@${KESTRINE_TRANSLATED_LIST}"
            -ts ${KESTRINE_TS_LANGUAGES}
    COMMAND Qt6::lupdate ${KESTRINE_LUPDATE_OPTIONS} -pluralonly "@${KESTRINE_TRANSLATED_LIST}"
            -ts ${KESTRINE_TS_PLURALS}
    WORKING_DIRECTORY "${KESTRINE_TS_DIR}"
    COMMENT "Updating the translations in ${KESTRINE_TS_DIR}"
    VERBATIM)

# lrelease: each language's .ts file into its .qm beside the program. A
# language whose .ts file is not there yet gets none; update_translations
# makes the file, and the check (ctest -L translations) fails until it is
# finished.
set(KESTRINE_QM_FILES "")
foreach(ts ${KESTRINE_TS_LANGUAGES})
    if(NOT EXISTS "${ts}")
        message(WARNING "${ts} is missing: make it with "
                        "`cmake --build <build> --target update_translations`, then configure again")
        continue()
    endif()
    get_filename_component(name "${ts}" NAME_WE)
    set(qm "${KESTRINE_QM_DIR}/${name}.qm")
    add_custom_command(OUTPUT "${qm}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${KESTRINE_QM_DIR}"
        COMMAND Qt6::lrelease -silent "${ts}" -qm "${qm}"
        DEPENDS "${ts}" Qt6::lrelease
        COMMENT "Compiling ${name}.qm"
        VERBATIM)
    list(APPEND KESTRINE_QM_FILES "${qm}")
endforeach()
add_custom_target(kestrine_translations ALL DEPENDS ${KESTRINE_QM_FILES})

# The desktop entry and the AppStream file in every language, from the
# "DesktopEntry" texts of the .qm files (resources/DesktopTexts.cpp).
add_executable(desktop_texts ${CMAKE_SOURCE_DIR}/tools/desktop_texts.cpp)
target_link_libraries(desktop_texts PRIVATE Qt6::Core)
set_target_properties(desktop_texts PROPERTIES AUTOMOC OFF AUTOUIC OFF)
set(desktop_text_languages "")
foreach(qm ${KESTRINE_QM_FILES})
    get_filename_component(name "${qm}" NAME_WE)
    string(REGEX REPLACE "^kestrine_" "" language "${name}")
    list(APPEND desktop_text_languages "${language}=${qm}")
endforeach()
add_custom_command(OUTPUT "${KESTRINE_DESKTOP_FILE}" "${KESTRINE_METAINFO_FILE}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${KESTRINE_DESKTOP_DIR}"
    COMMAND desktop_texts "${KESTRINE_DESKTOP_ENGLISH}" "${KESTRINE_DESKTOP_FILE}"
            "${KESTRINE_METAINFO_ENGLISH}" "${KESTRINE_METAINFO_FILE}" ${desktop_text_languages}
    DEPENDS desktop_texts ${KESTRINE_QM_FILES} "${KESTRINE_DESKTOP_ENGLISH}"
            "${KESTRINE_METAINFO_ENGLISH}"
    COMMENT "Writing the desktop entry and the AppStream file in every language"
    VERBATIM)
add_custom_target(kestrine_desktop_texts ALL DEPENDS "${KESTRINE_DESKTOP_FILE}" "${KESTRINE_METAINFO_FILE}")
# The .qm files are kestrine_translations' outputs: under Unix Makefiles
# another target may only wait for them, never make them itself.
add_dependencies(kestrine_desktop_texts kestrine_translations)
add_dependencies(kestrine kestrine_translations)

install(FILES ${KESTRINE_QM_FILES} DESTINATION "${KESTRINE_DATA_DIR}/translations")

# The English plural forms are part of the program's own English: built into
# it, so that they hold wherever the program runs from.
set(KESTRINE_QM_PLURALS_DIR "${KESTRINE_GENERATED}/plurals")
set(KESTRINE_QM_PLURALS "${KESTRINE_QM_PLURALS_DIR}/kestrine_en.qm")
add_custom_command(OUTPUT "${KESTRINE_QM_PLURALS}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${KESTRINE_QM_PLURALS_DIR}"
    COMMAND Qt6::lrelease -silent "${KESTRINE_TS_PLURALS}" -qm "${KESTRINE_QM_PLURALS}"
    DEPENDS "${KESTRINE_TS_PLURALS}" Qt6::lrelease
    COMMENT "Compiling kestrine_en.qm"
    VERBATIM)
add_custom_target(kestrine_plurals DEPENDS "${KESTRINE_QM_PLURALS}")
qt_add_resources(kestrine_core kestrine_plural_forms PREFIX "/translations"
    BASE "${KESTRINE_QM_PLURALS_DIR}" FILES "${KESTRINE_QM_PLURALS}"
    OUTPUT_TARGETS plural_resource_targets)
# Every target that lists the .qm file carries its own copy of the rule under
# Unix Makefiles: the resource's objects, and the list of files Qt shows in an
# IDE. Each waits for kestrine_plurals instead, or a parallel build runs
# lrelease twice at once and rcc may read a half-written file.
foreach(target IN LISTS plural_resource_targets ITEMS kestrine_core kestrine_core_other_files)
    if(TARGET ${target})
        add_dependencies(${target} kestrine_plurals)
    endif()
endforeach()
