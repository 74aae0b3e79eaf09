# Additional clean files
cmake_minimum_required(VERSION 3.16)

if("${CONFIG}" STREQUAL "" OR "${CONFIG}" STREQUAL "RelWithDebInfo")
  file(REMOVE_RECURSE
  "src/data/CMakeFiles/rb_data_autogen.dir/AutogenUsed.txt"
  "src/data/CMakeFiles/rb_data_autogen.dir/ParseCache.txt"
  "src/data/rb_data_autogen"
  "tests/data/CMakeFiles/tst_datenlayer_autogen.dir/AutogenUsed.txt"
  "tests/data/CMakeFiles/tst_datenlayer_autogen.dir/ParseCache.txt"
  "tests/data/tst_datenlayer_autogen"
  "tests/hilfe/CMakeFiles/rb_testhilfe_autogen.dir/AutogenUsed.txt"
  "tests/hilfe/CMakeFiles/rb_testhilfe_autogen.dir/ParseCache.txt"
  "tests/hilfe/rb_testhilfe_autogen"
  "tools/CMakeFiles/rb_dbbau_autogen.dir/AutogenUsed.txt"
  "tools/CMakeFiles/rb_dbbau_autogen.dir/ParseCache.txt"
  "tools/CMakeFiles/rbdbbau_autogen.dir/AutogenUsed.txt"
  "tools/CMakeFiles/rbdbbau_autogen.dir/ParseCache.txt"
  "tools/rb_dbbau_autogen"
  "tools/rbdbbau_autogen"
  )
endif()
