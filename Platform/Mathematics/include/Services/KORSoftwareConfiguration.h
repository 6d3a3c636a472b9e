#ifndef KORSoftwareConfiguration_h
#define KORSoftwareConfiguration_h

// Settings of the mathematics library that an operator consults while it runs. Operators create
// a default one on the heap when none was given and delete it with them.
class KORSoftwareConfiguration
{
public:
  KORSoftwareConfiguration() = default;
  KORSoftwareConfiguration(const KORSoftwareConfiguration&) = default;
  KORSoftwareConfiguration& operator=(const KORSoftwareConfiguration&) = default;
  virtual ~KORSoftwareConfiguration();
};

#endif
