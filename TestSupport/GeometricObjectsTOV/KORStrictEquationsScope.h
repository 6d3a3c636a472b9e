#ifndef KORStrictEquationsScope_h
#define KORStrictEquationsScope_h

#include "KORGeometryTOV.h"

// Strict equations (KORGeometryTOV::KORTOVEquationThrow) for the life of the object: equations read
// without a lock, or geometry changed under one, raise.
class KORStrictEquationsScope
{
public:
  KORStrictEquationsScope() : _saved(KORGeometryTOV::KORTOVEquationThrow) { KORGeometryTOV::KORTOVEquationThrow = 1; }
  ~KORStrictEquationsScope() { KORGeometryTOV::KORTOVEquationThrow = _saved; }
  KORStrictEquationsScope(const KORStrictEquationsScope&) = delete;
  KORStrictEquationsScope& operator=(const KORStrictEquationsScope&) = delete;

private:
  int _saved;
};

#endif
