#ifndef KORCornerPtPCrv_h
#define KORCornerPtPCrv_h

// Corner circles of a radius through a point and tangent to a p-curve of the same surface. Unlike the
// other operators it has no operator base. Made by its creation function, which runs it in BASIC
// mode; freed with Remove.
class KORCornerPtPCrv
{
public:
  virtual ~KORCornerPtPCrv() = default;
  virtual int Run() = 0;

protected:
  KORCornerPtPCrv() = default;
  KORCornerPtPCrv(const KORCornerPtPCrv&) = delete;
  KORCornerPtPCrv& operator=(const KORCornerPtPCrv&) = delete;
};

// Deletes the operator; null does nothing.
void Remove(KORCornerPtPCrv* iOperator);

#endif
