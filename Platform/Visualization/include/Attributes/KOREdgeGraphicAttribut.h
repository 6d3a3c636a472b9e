#ifndef KOREdgeGraphicAttribut_h
#define KOREdgeGraphicAttribut_h

#include "KORLineGraphicAttribut.h"

// The graphic attribute of edges.
class KOREdgeGraphicAttribut final : public KORLineGraphicAttribut
{
public:
  using KORLineGraphicAttribut::KORLineGraphicAttribut;
};

#endif
