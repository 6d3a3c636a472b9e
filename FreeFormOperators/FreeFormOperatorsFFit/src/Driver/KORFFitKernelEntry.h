#ifndef KORFFitKernelEntry_h
#define KORFFitKernelEntry_h

struct KORFFitKernelInput;
struct KORFFitKernelOutput;

// The fitting kernel's entry: prepares the driver's arrays, runs the smoothing driver and copies the
// knot vector and the control points out. iPerPoint (N reals, or null) receives the span coordinate of
// each point (k + (t - t_k) / (t_k+1 - t_k) for a point of parameter t in arc k). Returns 0 on success,
// 1 on failure (oOutput.error then holds the error word and no result is handed out). Fits are
// serialised: the kernel keeps process-wide state (its pools and counters), so one runs at a time.
int RunFittingKernel(const KORFFitKernelInput& iInput, double* iPerPoint, KORFFitKernelOutput& oOutput);

#endif
