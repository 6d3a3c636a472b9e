#ifndef KORBRepFactory_h
#define KORBRepFactory_h

#include <memory>

// Gives the persistent tags of the B-rep objects it makes, in creation order from 1. Copies share
// one counter: bodies made from one factory, and their copies, never share a tag.
class KORBRepFactory
{
public:
  KORBRepFactory() : _last(std::make_shared<unsigned long>(0)) {}
  // A counter that goes on after iLastTag: the factory of bodies read back with their tags.
  explicit KORBRepFactory(unsigned long iLastTag) : _last(std::make_shared<unsigned long>(iLastTag)) {}

  unsigned long NextTag() { return ++*_last; }
  unsigned long GetLastTag() const { return *_last; }

private:
  std::shared_ptr<unsigned long> _last;
};

#endif
