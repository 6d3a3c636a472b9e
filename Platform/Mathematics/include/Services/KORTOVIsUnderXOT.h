#ifndef KORTOVIsUnderXOT_h
#define KORTOVIsUnderXOT_h

// Detection of the outside test harness.
class KORTOVIsUnderXOT
{
public:
  // The harness's output directory (environment variable "QYD_XOT_OUT"), or null when the process
  // does not run under the harness.
  static const char* GetOutput();
};

#endif
