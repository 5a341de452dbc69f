// The browser's file system has no renameat2; the callers then fall back to what every system has.
#pragma once
#include_next <stdio.h>

#include <errno.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE 1
#ifdef __cplusplus
extern "C" {
#endif
static inline int renameat2(int, const char*, int, const char*, unsigned) {
    errno = ENOSYS;
    return -1;
}
#ifdef __cplusplus
}
#endif
#endif
