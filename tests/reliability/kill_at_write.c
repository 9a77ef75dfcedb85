/* Preloaded into the game by kill_test.py: kills the process with SIGKILL just
   before its Nth write to a settings store file (the database, its WAL or its
   index), so a kill can land exactly between two writes of a reward or a
   purchase. WR_KILL_AT_WRITE=N picks the write (0: never kill, only count);
   WR_STORE_WRITES_FILE, when set, receives the count at a normal exit. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static long writes;

static int IsStoreFile(int fd) {
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return 0;
    path[n] = '\0';
    return strstr(path, ".settings.sqlite") != NULL;
}

static void CountWrite(int fd) {
    if (!IsStoreFile(fd)) return;
    ++writes;
    const char* at = getenv("WR_KILL_AT_WRITE");
    if (at && atol(at) > 0 && writes >= atol(at)) raise(SIGKILL);
}

ssize_t write(int fd, const void* buf, size_t count) {
    static ssize_t (*real)(int, const void*, size_t);
    if (!real) real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    CountWrite(fd);
    return real(fd, buf, count);
}

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) {
    static ssize_t (*real)(int, const void*, size_t, off_t);
    if (!real) real = (ssize_t(*)(int, const void*, size_t, off_t))dlsym(RTLD_NEXT, "pwrite");
    CountWrite(fd);
    return real(fd, buf, count, offset);
}

ssize_t pwrite64(int fd, const void* buf, size_t count, off64_t offset) {
    static ssize_t (*real)(int, const void*, size_t, off64_t);
    if (!real) real = (ssize_t(*)(int, const void*, size_t, off64_t))dlsym(RTLD_NEXT, "pwrite64");
    CountWrite(fd);
    return real(fd, buf, count, offset);
}

__attribute__((destructor)) static void ReportWrites(void) {
    const char* file = getenv("WR_STORE_WRITES_FILE");
    if (!file) return;
    FILE* f = fopen(file, "w");
    if (!f) return;
    fprintf(f, "%ld\n", writes);
    fclose(f);
}
