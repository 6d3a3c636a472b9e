#ifndef KORSweepSegmentTool_h
#define KORSweepSegmentTool_h

#include "KORConnectTool.h"

// The sweep segment (type 0): straight segments tangent to a surface (support 0), each from its
// contact to a guide curve (support 1), lying in the normal plane of a spine curve (support 2).
class KORSweepSegmentTool : public KORConnectTool
{
public:
  KORSweepSegmentTool() = default;
  ~KORSweepSegmentTool() override = default;

  long GetType() const override { return KORConnectToolType::SweepSegment; }
};

#endif
