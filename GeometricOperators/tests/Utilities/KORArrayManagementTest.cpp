#include "KORArrayManagement.h"

#include <gtest/gtest.h>

#include <numeric>
#include <utility>

// An array grown from its inline buffer doubles each time; the elements move along when asked; heap
// buffers are freed as they are left and at release, the inline one never (a sanitizer run would
// report a freed inline buffer or a lost heap one).
TEST(KORArrayManagement, GrowsFromTheInlineBufferByDoubling)
{
  const KORArrayManagement arrays(8);
  EXPECT_EQ(arrays.GetSize(), 8);
  double inlineBuffer[8];
  std::iota(inlineBuffer, inlineBuffer + 8, 1.);
  double* values = inlineBuffer;
  int capacity = 8;
  arrays.Increase(values, capacity, 1);
  ASSERT_EQ(capacity, 16);
  ASSERT_NE(values, inlineBuffer);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(values[i], i + 1.);
  EXPECT_EQ(inlineBuffer[7], 8.) << "the inline buffer is left as it was";
  arrays.Increase(values, capacity, 1);
  EXPECT_EQ(capacity, 32);
  EXPECT_EQ(values[7], 8.);
  arrays.Increase(values, capacity, 0);
  EXPECT_EQ(capacity, 64);
  arrays.Release(values, capacity);
  EXPECT_EQ(values, nullptr);

  double* stillInline = inlineBuffer;
  arrays.Release(stillInline, 8);
  EXPECT_EQ(stillInline, inlineBuffer);
}

// An empty array goes to twice the initial size (2 at least), above the inline size so that it is freed
// like any heap array (a sanitizer run would report it lost otherwise); every element type grows alike.
TEST(KORArrayManagement, EmptyArraysAndEveryElementType)
{
  const KORArrayManagement arrays(8);
  for (const auto& [initialSize, grown] : {std::pair{0, 2}, std::pair{1, 2}, std::pair{8, 16}})
  {
    int* integers = nullptr;
    int capacity = 0;
    const KORArrayManagement sized(initialSize);
    sized.Increase(integers, capacity, 1);
    EXPECT_EQ(capacity, grown) << initialSize;
    sized.Increase(integers, capacity, 1);
    EXPECT_EQ(capacity, 2 * grown) << initialSize;
    sized.Release(integers, capacity);
  }

  short shorts[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  short* s = shorts;
  int sCapacity = 8;
  arrays.Increase(s, sCapacity, 1);
  EXPECT_EQ(sCapacity, 16);
  EXPECT_EQ(s[7], 8);
  arrays.Release(s, sCapacity);

  int marker = 0;
  void* pointers[8] = {&marker};
  void** p = pointers;
  int pCapacity = 8;
  arrays.Increase(p, pCapacity, 1);
  EXPECT_EQ(pCapacity, 16);
  EXPECT_EQ(p[0], &marker);
  arrays.Release(p, pCapacity);
}
