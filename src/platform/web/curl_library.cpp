/*
 * Opens libcurl at run time and fills one table of its functions, which every later Get shares. A
 * missing library or function throws, and since a static whose initialiser throws stays unset, the
 * next Get tries again.
 */
#include "platform/web/curl_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr const char* kLibrary = "libcurl.so.4";

template <typename Function>
void Bind(void* library, Function& function, const char* name) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) throw std::runtime_error(fmt::format("the network library has no {}", name));
}

CurlLibrary Load() {
  // Kept for the life of the process: the pool of connections lives as long.
  void* const library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!library) throw std::runtime_error(fmt::format("the network library cannot be loaded: {}", dlerror()));
  CurlLibrary curl{};
// The names are pasted together: SPA_BIND(easy_init) looks up "curl_easy_init" and stores it in
// curl.easy_init.
#define SPA_BIND(name) Bind(library, curl.name, "curl_" #name)
  SPA_BIND(global_init);
  SPA_BIND(easy_init);
  SPA_BIND(easy_cleanup);
  SPA_BIND(easy_setopt);
  SPA_BIND(easy_getinfo);
  SPA_BIND(easy_strerror);
  SPA_BIND(multi_init);
  SPA_BIND(multi_add_handle);
  SPA_BIND(multi_remove_handle);
  SPA_BIND(multi_perform);
  SPA_BIND(multi_info_read);
  SPA_BIND(slist_append);
  SPA_BIND(slist_free_all);
#undef SPA_BIND
  // libcurl wants this before its other calls, so it runs before the table is handed out.
  curl.global_init(CURL_GLOBAL_DEFAULT);
  return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
  static const CurlLibrary loaded = Load();
  return loaded;
}

bool CurlLibrary::IsLoaded() {
  // RTLD_NOLOAD finds the library only if it is already loaded, but takes a reference, which
  // dlclose gives back.
  void* const library = dlopen(kLibrary, RTLD_NOW | RTLD_NOLOAD);
  if (library) dlclose(library);
  return library != nullptr;
}
