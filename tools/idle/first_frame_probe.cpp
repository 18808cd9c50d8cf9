// Loaded with LD_PRELOAD by tools/start-cost: notes the moment a program
// first sends window pixels to the X server (Qt's xcb backing store does so
// with MIT-SHM PutImage, or CopyArea from a pixmap without shared memory),
// so a game and the bare window are timed to their first frame the same way
// without either carrying code for it. Writes the time (CLOCK_REALTIME) and
// the CPU time the process has used so far, both in ns, to the file named by
// FIRST_FRAME_FILE, once.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

std::atomic<bool> noted{false};

void NoteFirstFrame() {
  if (noted.exchange(true)) return;
  timespec now{}, used{};
  clock_gettime(CLOCK_REALTIME, &now);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  const char* path = getenv("FIRST_FRAME_FILE");
  if (!path) return;
  char line[64];
  const int length = std::snprintf(line, sizeof line, "%lld %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec,
                                   (long long)used.tv_sec * 1000000000LL + used.tv_nsec);
  const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return;
  if (write(file, line, size_t(length)) != length) std::perror("first-frame-probe");
  close(file);
}

// The real function: next in the global scope, or in its library when that
// came in with a plugin (Qt's xcb plugin brings libxcb-shm in its own scope).
template <typename Function>
Function Next(const char* name, const char* library) {
  void* real = dlsym(RTLD_NEXT, name);
  if (!real) {
    if (void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD)) real = dlsym(handle, name);
  }
  if (!real) {
    std::fprintf(stderr, "first-frame-probe: no %s\n", name);
    std::abort();
  }
  return reinterpret_cast<Function>(real);
}

}  // namespace

// The two requests, declared as libxcb defines them (xcb/shm.h, xcb/xproto.h),
// so the probe needs no xcb headers to build.
struct xcb_connection_t;
struct xcb_void_cookie_t {
  unsigned int sequence;
};

extern "C" xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, std::uint32_t drawable, std::uint32_t gc,
                                               std::uint16_t totalWidth, std::uint16_t totalHeight, std::uint16_t srcX,
                                               std::uint16_t srcY, std::uint16_t srcWidth, std::uint16_t srcHeight,
                                               std::int16_t dstX, std::int16_t dstY, std::uint8_t depth,
                                               std::uint8_t format, std::uint8_t sendEvent, std::uint32_t segment,
                                               std::uint32_t offset) {
  using Put = decltype(&xcb_shm_put_image);
  static const Put next = Next<Put>("xcb_shm_put_image", "libxcb-shm.so.0");
  xcb_void_cookie_t cookie = next(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX, dstY,
                                  depth, format, sendEvent, segment, offset);
  NoteFirstFrame();
  return cookie;
}

extern "C" xcb_void_cookie_t xcb_copy_area(xcb_connection_t* c, std::uint32_t from, std::uint32_t to, std::uint32_t gc,
                                           std::int16_t srcX, std::int16_t srcY, std::int16_t dstX, std::int16_t dstY,
                                           std::uint16_t width, std::uint16_t height) {
  using Copy = decltype(&xcb_copy_area);
  static const Copy next = Next<Copy>("xcb_copy_area", "libxcb.so.1");
  xcb_void_cookie_t cookie = next(c, from, to, gc, srcX, srcY, dstX, dstY, width, height);
  NoteFirstFrame();
  return cookie;
}
