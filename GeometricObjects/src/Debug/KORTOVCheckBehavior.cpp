#include "KORTOVCheckBehavior.h"

#include "KORPUXMEMPool.h"

#include <new>

KORTOVCheckBehavior* KORTOVCheckBehavior::_CurrentBehavior = nullptr;

namespace
{
// Blocks of the pool hold behaviours up to this size; larger ones come from the general heap, so
// that a derived behaviour never gets a block too small for it.
constexpr std::size_t PooledBlockSize = 64;

KORPUXMEMPool& Pool()
{
  static KORPUXMEMPool pool("KORTOVCheckBehavior", 64);
  return pool;
}
} // namespace

KORTOVCheckBehavior::KORTOVCheckBehavior(CheckDefinition iDefinition)
  : _definition(iDefinition), _previous(_CurrentBehavior)
{
  _CurrentBehavior = this;
}

KORTOVCheckBehavior::~KORTOVCheckBehavior()
{
  if (_CurrentBehavior == this)
    _CurrentBehavior = _previous;
}

int KORTOVCheckBehavior::GetCurrentBehavior() { return _CurrentBehavior ? _CurrentBehavior->_definition : 0; }

KORTOVCheckBehavior* KORTOVCheckBehavior::GetCurrentFilter() { return _CurrentBehavior; }

void* KORTOVCheckBehavior::operator new(std::size_t iSize)
{
  if (iSize > PooledBlockSize)
    return ::operator new(iSize);
  void* block = Pool().Allocate(PooledBlockSize);
  if (!block)
    throw std::bad_alloc();
  return block;
}

void KORTOVCheckBehavior::operator delete(void* iBlock, std::size_t iSize) noexcept
{
  if (!iBlock)
    return;
  if (iSize > PooledBlockSize)
    ::operator delete(iBlock);
  else
    Pool().Release(iBlock);
}
