#pragma once

// The test binary replaces the global operator new so that a chosen allocation fails with the
// platform's CMemoryException, once, as the platform's allocator does when memory runs out.
namespace allocation_faults {

// The n-th allocation from now (1: the next one) fails.
void FailNthAllocation(long n);
// The n-th array allocation (new[]) from now fails; other allocations go through.
void FailNthArrayAllocation(long n);
void Disarm();
// Whether the armed failure has happened.
[[nodiscard]] bool Failed();
// Array allocations made since the program started.
[[nodiscard]] long ArrayAllocations();

} // namespace allocation_faults
