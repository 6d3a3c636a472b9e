#ifndef KOREquationUVScope_h
#define KOREquationUVScope_h

#include "KORPCurve.h"

// Keeps the equations of a p-curve open for the life of the scope, closed when an error passes too.
class KOREquationUVScope
{
public:
  explicit KOREquationUVScope(const KORPCurve* iPCurve) : _pcurve(const_cast<KORPCurve*>(iPCurve)) { _pcurve->Lock(); }
  KOREquationUVScope(const KOREquationUVScope&) = delete;
  KOREquationUVScope& operator=(const KOREquationUVScope&) = delete;
  ~KOREquationUVScope() { _pcurve->Unlock(); }

private:
  KORPCurve* _pcurve;
};

#endif
