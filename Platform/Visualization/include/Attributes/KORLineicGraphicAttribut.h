#ifndef KORLineicGraphicAttribut_h
#define KORLineicGraphicAttribut_h

#include "KORLineGraphicAttribut.h"

// The graphic attribute of lineic elements (curves, lines, planes).
class KORLineicGraphicAttribut final : public KORLineGraphicAttribut
{
public:
  using KORLineGraphicAttribut::KORLineGraphicAttribut;
};

#endif
