#ifndef KORCheckGeometry_h
#define KORCheckGeometry_h

// The process-wide switch that tells operators whether to run geometry checks: 0 at load. A plain
// value without a lock, as its users expect.
int GetCheckGeometry();
void SetCheckGeometry(int iCheck);

#endif
