#ifndef KORMovingFrameStruct_h
#define KORMovingFrameStruct_h

#include "KORMovingFrameType.h"

#include <cstdint>

class KORMathDirection;

// The description from which a moving frame is made again.
struct KORMovingFrameStruct
{
  virtual ~KORMovingFrameStruct() = default;

  KORMovingFrameType _type = KORMovingFrameNone;
  // Not owned; null when the frame computes its own direction.
  const KORMathDirection* _viewingDirection = nullptr;
  std::int32_t _reserved = 0;
};

#endif
