/*
 * Routes the replaced forms of new through one helper that takes memory from malloc, which the
 * delete forms give back with free. Arming sets a countdown in the shared plan; the allocation
 * that brings it to zero throws CMemoryException. The countdown then rests at zero, so one arming
 * gives at most one failure.
 */
#include "AllocationFaults.h"

#include "Exceptions.h"

#include <cstdlib>
#include <new>

namespace {

// Plain data, so that it is ready before any static constructor allocates.
struct Plan {
    long nCountdown;
    bool bArraysOnly;
    bool bFailed;
    long nArrayAllocations;
};
Plan g_plan;

bool ShouldFail(bool bArray) {
    // Zero or less means that nothing is armed. When only arrays count, a plain new leaves the
    // countdown alone: armed with 2, the calls new[], new, new[] fail at the third.
    if (g_plan.nCountdown <= 0 || (g_plan.bArraysOnly && !bArray))
        return false;
    if (--g_plan.nCountdown > 0)
        return false;
    g_plan.bFailed = true;
    return true;
}

void* Allocate(std::size_t nSize, bool bArray) {
    if (bArray)
        ++g_plan.nArrayAllocations;
    if (ShouldFail(bArray))
        throw CMemoryException();
    // malloc(0) may return null, but new must not, so an empty request takes one byte.
    if (void* p = std::malloc(nSize ? nSize : 1))
        return p;
    throw std::bad_alloc();
}

void Arm(long n, bool bArraysOnly) {
    g_plan.nCountdown = n;
    g_plan.bArraysOnly = bArraysOnly;
    g_plan.bFailed = false;
}

} // namespace

namespace allocation_faults {

void FailNthAllocation(long n) {
    Arm(n, false);
}
void FailNthArrayAllocation(long n) {
    Arm(n, true);
}
void Disarm() {
    // bFailed stays as it is, so Failed() still answers after disarming.
    g_plan.nCountdown = 0;
}
bool Failed() {
    return g_plan.bFailed;
}
long ArrayAllocations() {
    return g_plan.nArrayAllocations;
}

} // namespace allocation_faults

void* operator new(std::size_t nSize) {
    return Allocate(nSize, false);
}
void* operator new[](std::size_t nSize) {
    return Allocate(nSize, true);
}
void* operator new(std::size_t nSize, const std::nothrow_t&) noexcept {
    // An armed failure and a real shortage both become null, since nothing may leave a noexcept
    // function.
    try {
        return Allocate(nSize, false);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t nSize, const std::nothrow_t&) noexcept {
    try {
        return Allocate(nSize, true);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
