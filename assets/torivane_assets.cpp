// torivane_assets has no code of its own: the artwork is compiled in by
// qt_add_resources() in CMakeLists.txt and reached through ":/art/..." paths.
// CMake refuses a static library without any source file, so this empty
// translation unit anchors the target.
