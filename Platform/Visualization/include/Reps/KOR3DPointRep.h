#ifndef KOR3DPointRep_h
#define KOR3DPointRep_h

#include "KORGraphicAttributeSet.h"
#include "KORRep.h"

#include <array>

class KOR3DMarkerGP;

// The representation of one point: a marker of a symbol at the point, with the default attribute set.
class KOR3DPointRep final : public KORRep
{
public:
  KOR3DPointRep(const float iPoint[3], int iSymbol);
  ~KOR3DPointRep() override;

  const std::array<float, 3>& GetPoint() const;
  int GetSymbol() const;
  KORGraphicAttributeSet& GetAttribut() { return _set; }

  int GetGraphicPrimitiveCount() const override { return 1; }
  const KORGraphicPrimitive* GetGraphicPrimitive(int iIndex) const override;
  const KORGraphicAttributeSet* GetGraphicPrimitiveAttribut(int iIndex) const override;

private:
  KOR3DMarkerGP* _marker;
  std::array<float, 3> _point;
  KORGraphicAttributeSet _set;
};

#endif
