// Happens-before annotations for ThreadSanitizer builds; empty in every other build.
//
// Qt's own libraries are not instrumented, so ThreadSanitizer sees neither QMutex (futex based)
// nor the ordering a queued signal gets from the event queue. Code that relies on either marks
// the hand-over: HAPPENS_BEFORE(key) where one thread publishes, HAPPENS_AFTER(key) where the
// other thread takes over, both with the same address as key.
#pragma once

#if defined(__SANITIZE_THREAD__)
#define QUILLMERE_TSAN_ENABLED 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QUILLMERE_TSAN_ENABLED 1
#endif
#endif

#if defined(QUILLMERE_TSAN_ENABLED)
extern "C" void AnnotateHappensBefore(const char *file, int line, const volatile void *addr);
extern "C" void AnnotateHappensAfter(const char *file, int line, const volatile void *addr);
extern "C" void AnnotateIgnoreWritesBegin(const char *file, int line);
extern "C" void AnnotateIgnoreWritesEnd(const char *file, int line);
#define QUILLMERE_HAPPENS_BEFORE(addr) AnnotateHappensBefore(__FILE__, __LINE__, (addr))
#define QUILLMERE_HAPPENS_AFTER(addr) AnnotateHappensAfter(__FILE__, __LINE__, (addr))
// Plain writes of this thread in between are not recorded; only for writes into memory no
// other thread can reach yet.
#define QUILLMERE_IGNORE_WRITES_BEGIN() AnnotateIgnoreWritesBegin(__FILE__, __LINE__)
#define QUILLMERE_IGNORE_WRITES_END() AnnotateIgnoreWritesEnd(__FILE__, __LINE__)
#else
#define QUILLMERE_TSAN_ENABLED 0
#define QUILLMERE_HAPPENS_BEFORE(addr) static_cast<void>(addr)
#define QUILLMERE_HAPPENS_AFTER(addr) static_cast<void>(addr)
#define QUILLMERE_IGNORE_WRITES_BEGIN() static_cast<void>(0)
#define QUILLMERE_IGNORE_WRITES_END() static_cast<void>(0)
#endif
