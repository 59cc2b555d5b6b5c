# ---- Translations: Japanese is the source text; English lives in translations/*.ts and is
# turned into a .qm by Qt's own lrelease at build time, embedded in the window library.
# lupdate reads the rules' Tr and TrNoop as Qt's translate and QT_TRANSLATE_NOOP.
set(_qt_bins "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin)
find_program(SUMORAKI_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${_qt_bins} REQUIRED)
find_program(SUMORAKI_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${_qt_bins} REQUIRED)
set(SUMORAKI_TS ${PROJECT_SOURCE_DIR}/translations/sumoraki_en.ts)
# Without source locations the file changes only when a text does.
set(SUMORAKI_LUPDATE_OPTIONS -silent -locations none
    -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=TrNoop)

# `cmake --build build --target lupdate` brings the .ts up to date with the sources; new
# texts arrive unfinished, and the translation check fails until they are translated.
add_custom_target(lupdate
    COMMAND ${SUMORAKI_LUPDATE} ${SUMORAKI_LUPDATE_OPTIONS} -no-obsolete
            ${PROJECT_SOURCE_DIR}/src -ts ${SUMORAKI_TS}
    VERBATIM)
