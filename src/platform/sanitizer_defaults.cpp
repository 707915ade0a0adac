// Defaults of the sanitizer run-time for every program of the sanitizer build.
//
// Mesa's drivers, loaded at run time, keep data in dynamic thread-local storage. When the run-time
// tracks those blocks itself (by intercepting __tls_get_addr), the leak check at exit can read an
// entry it never filled in and crash ("Tracer caught signal 11") instead of reporting. Without
// the tracking the blocks are still found through each thread's own storage, so leaks are not
// missed and nothing is reported that is not a leak.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
