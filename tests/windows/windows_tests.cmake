# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# The window tests of the Windows build, run under wine (tests/windows/wine.sh, the
# build's emulator) by scripts/windows.sh: those that mean the same on Windows as on Linux,
# and the installer. Wine takes the user's locale from LC_ALL as it starts, so each run
# names its locale with --env, which wine.sh sets before wine starts.
#
# Left out, each for its reason:
# - CaptionFit.EveryCaptionIsWholeAtTheWidestStretchThatFits: it sets the window in the
#   fonts of Linux desktops (Noto Sans, Cantarell), which Windows does not have; wine puts
#   another face in their place. The window in Windows' own font is checked by
#   Form1Test.NoCaptionIsCutOff, in both locales.
# - three_screens (HighDensityTest.MovedToAnotherScreenShowsPicturesForIt): Qt's offscreen
#   platform built for Windows shows one screen under wine, not the three of
#   three_screens.json, so there is no other screen to move to. The pictures for each ratio
#   are checked by the ratio runs below, through the Windows platform plugin too.
# - main_window_tests under the C locale: wine makes it English (United States), which the
#   en_US run covers already.
# - input_paths_x11: the X11 selection that a middle click pastes exists on X11 only.
# - assets_tests: they check the committed pictures against the drawing code with Qt Svg,
#   a check of the sources that the Linux lanes make; the Windows Qt has no Qt Svg.
# - screen_reader: an AT-SPI session, Linux's accessibility bus. Windows screen readers
#   use UI Automation, and no Windows screen reader runs under wine to hear the program
#   through it; accessibility_tests and announcement_tests check what Qt hands either
#   bridge (names, roles, values, announcements) in the program itself.
# - orca: Linux's screen reader.
# - install.installed, install.deb: the Linux install tree and the .deb; the installer
#   test below is their Windows counterpart.
# - wayland: Linux's window system.
# - the leak session: LeakSanitizer, which mingw-w64 does not have.
# - ReportWindowTest.PrintsTheStepsToAPdfFile: it reads the printed PDF with poppler's
#   pdftotext, a Linux program; the PDF is Qt's own writing on either system.
# Kept, with a part that Windows cannot show: the long-text tests count no beeps
# (tests/windows/no_bells.cpp), since Windows plays its sound where no test can hear it.

# Every test of this build runs under wine, the core's too.
set_property(DIRECTORY APPEND PROPERTY LABELS windows)

# A test program's tests, one by one, headless, with wine started in `locale`.
function(discover_under_wine target locale separator)
    gtest_discover_tests(${target}
        TEST_PREFIX "${locale}."
        EXTRA_ARGS --env=LC_ALL=${locale} --env=EXPECTED_DECIMAL_SEPARATOR=${separator}
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS window ${ARGN}
        DISCOVERY_TIMEOUT 120
    )
endfunction()

add_window_tests(main_window_tests main_window_test.cpp)
discover_under_wine(main_window_tests ru_RU.UTF-8 ,)
discover_under_wine(main_window_tests en_US.UTF-8 .)

add_window_tests(input_paths_tests input_paths_test.cpp)
target_sources(input_paths_tests PRIVATE x11_bells.h windows/no_bells.cpp)
discover_under_wine(input_paths_tests ru_RU.UTF-8 ,)

add_window_tests(accessibility_tests accessibility_test.cpp picture_drawing)
discover_under_wine(accessibility_tests ru_RU.UTF-8 ,)
add_window_tests(announcement_tests announcement_test.cpp)
discover_under_wine(announcement_tests ru_RU.UTF-8 ,)

add_window_tests(caption_fit_tests caption_fit_test.cpp)
gtest_discover_tests(caption_fit_tests
    TEST_PREFIX "ru_RU.UTF-8."
    TEST_FILTER "-CaptionFit.EveryCaptionIsWholeAtTheWidestStretchThatFits"
    EXTRA_ARGS --env=LC_ALL=ru_RU.UTF-8
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS window
    DISCOVERY_TIMEOUT 120
)

add_window_tests(picture_drawing_tests picture_drawing_test.cpp picture_drawing)
target_sources(picture_drawing_tests PRIVATE scheme_faces_test.cpp)
target_compile_definitions(picture_drawing_tests PRIVATE ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
discover_under_wine(picture_drawing_tests ru_RU.UTF-8 ,)

add_window_tests(high_density_tests high_density_test.cpp picture_drawing)
target_compile_definitions(high_density_tests PRIVATE ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
foreach(ratio 1 1.5 2)
    gtest_discover_tests(high_density_tests
        TEST_PREFIX "ratio${ratio}."
        TEST_FILTER "-*.MovedToAnotherScreen*:*.PressedSchemeButton*"
        EXTRA_ARGS --env=LC_ALL=ru_RU.UTF-8 --env=QT_SCALE_FACTOR=${ratio}
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS window
        DISCOVERY_TIMEOUT 120
    )
    # A press under a style that shifts a pressed button's picture.
    gtest_discover_tests(high_density_tests
        TEST_PREFIX "windows_style.ratio${ratio}."
        TEST_FILTER "*.PressedSchemeButton*"
        EXTRA_ARGS --env=LC_ALL=ru_RU.UTF-8 --env=QT_SCALE_FACTOR=${ratio}
                   --env=QT_STYLE_OVERRIDE=Windows
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS window
        DISCOVERY_TIMEOUT 120
    )
endforeach()

# Once more at ratio 2 through Windows' own platform plugin, on the X server wine draws on:
# the pictures drawn for the ratio (130 x 600 device pixels each), not scaled up. Its
# windows bear the program's title, which the installer test looks for on the same server.
gtest_discover_tests(high_density_tests
    TEST_PREFIX "ratio2.windows."
    TEST_FILTER "-*.MovedToAnotherScreen*:*.PressedSchemeButton*"
    EXTRA_ARGS --env=LC_ALL=ru_RU.UTF-8 --env=QT_SCALE_FACTOR=2
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=windows RESOURCE_LOCK wine_x_server LABELS window
    DISCOVERY_TIMEOUT 120
)

add_window_tests(report_window_tests report_window_test.cpp Qt6::PrintSupport)
gtest_discover_tests(report_window_tests
    TEST_PREFIX "ru_RU.UTF-8."
    TEST_FILTER "-*.PrintsTheStepsToAPdfFile"
    EXTRA_ARGS --env=LC_ALL=ru_RU.UTF-8 --env=EXPECTED_DECIMAL_SEPARATOR=,
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS window
    DISCOVERY_TIMEOUT 120
)

add_window_tests(monkey_tests monkey_test.cpp)
discover_under_wine(monkey_tests ru_RU.UTF-8 , TIMEOUT 300)

# The installer, the installed program and the uninstaller (cpack makes the installer and
# the zip before the tests run; scripts/windows.sh does).
set(package ${PROJECT_BINARY_DIR}/kravelon-${PROJECT_VERSION}-win64)
add_test(NAME installer
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/installer_test.sh ${package}.exe
            ${package}.zip ${CMAKE_CURRENT_BINARY_DIR}/installer_test ${KRAVELON_LOCPATH})
set_tests_properties(installer PROPERTIES TIMEOUT 900 RESOURCE_LOCK wine_x_server
    LABELS package)
