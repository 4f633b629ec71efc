// The network library, loaded by the first request that goes out on the network. Its own libraries number a score
// and would slow every start of the game, which on its built-in server may never send a request out.
#pragma once

#include <curl/curl.h>

struct CurlLibrary {
  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;

  // Loads the library on the first call and sets it up; throws when the library is missing. Main thread only.
  static const CurlLibrary& Get();
  // Whether the process has the library loaded, by this or by anything else.
  static bool IsLoaded();
};
