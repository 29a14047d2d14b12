#pragma once
// The one export of the configuration editor library, as its callers load
// it at run time (dlopen by full path, dlsym by name).
class wxWindow;
class wxIcon;

// File name of the library in the program's folder.
inline constexpr const char* kDrawConfigLibraryName = "DrawConfig10UN.so";
inline constexpr const char* kEditParamConfigName = "EditParamConfig";

// Runs the editor modally on the configuration file `path` (a full path),
// owned by `parent`, with `icon` as its window icon (null: none). When it
// ends, the bare file name of the configuration then current is copied with
// its NUL into `name` when `name` is not null, the name is not empty and it
// fits `capacity` characters; otherwise `name` is left as it was. Returns 0.
extern "C" typedef int (*EditParamConfigFunc)(wxWindow* parent, const wchar_t* path, const wxIcon* icon,
                                              wchar_t* name, int capacity);
