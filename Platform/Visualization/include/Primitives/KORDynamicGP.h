#ifndef KORDynamicGP_h
#define KORDynamicGP_h

#include "KORGraphicPrimitive.h"

class KORRender;
class KORViewpoint;
class KORViewport;

// An immediate-mode primitive of a parameter plane: it keeps no points and draws itself into the render
// at every drawing. Deleted by its last Release.
class KORDynamicGP : public KORGraphicPrimitive
{
public:
  Type GetType() const override { return Type::Dynamic2D; }
  virtual void ImmediateDraw(KORRender& iRender, const KORViewpoint* iViewpoint, const KORViewport* iViewport) = 0;
  virtual const char* GetClassId() const { return "KORDynamicGP"; }

protected:
  KORDynamicGP() = default;
  ~KORDynamicGP() override = default;
};

#endif
