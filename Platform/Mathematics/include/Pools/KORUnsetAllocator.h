#ifndef KORUnsetAllocator_h
#define KORUnsetAllocator_h

#include <memory>
#include <new>
#include <utility>

// The standard allocator, except that elements made without a value are left unset (a vector's
// resize of doubles writes nothing): for arrays whose every element is written before it is read,
// where a zero fill would only be written over.
template <typename T>
class KORUnsetAllocator : public std::allocator<T>
{
public:
  template <typename U>
  struct rebind
  {
    using other = KORUnsetAllocator<U>;
  };

  KORUnsetAllocator() = default;
  template <typename U>
  KORUnsetAllocator(const KORUnsetAllocator<U>&) noexcept
  {
  }

  template <typename U>
  void construct(U* iAt) noexcept
  {
    ::new (static_cast<void*>(iAt)) U;
  }
  template <typename U, typename... TArgs>
  void construct(U* iAt, TArgs&&... iArgs)
  {
    ::new (static_cast<void*>(iAt)) U(std::forward<TArgs>(iArgs)...);
  }
};

#endif
