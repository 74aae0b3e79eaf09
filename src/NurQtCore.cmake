# rb_nur_qt_core(<target>): the target is a subsystem's modules' library and
# may use Qt Core (and non-graphical Qt parts such as Network) only.
#
# Linking Qt Core only already hides <QWidget> and <QColor>, but Qt's base
# include folder, which Qt Core brings, still finds <QtWidgets/QWidget>.
# Every Qt Widgets and Qt Gui header first includes its module's global
# header; a stand-in of that header with an #error, found before Qt's own,
# turns any such include in a module into a build error.
include_guard(GLOBAL)

foreach(kopf QtWidgets/qtwidgetsglobal.h QtGui/qtguiglobal.h)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/nur_qt_core/${kopf} CONTENT
"#error \"A module links Qt Core only: widgets, pictures and windows belong in the subsystem's windows library.\"
")
endforeach()

function(rb_nur_qt_core ziel)
  target_include_directories(${ziel} BEFORE PRIVATE ${CMAKE_BINARY_DIR}/nur_qt_core)
endfunction()
