// The facilities and compressors of ECOINP: the facilities capital, the water
// disposal, the air injection rate and the compressor capital; and the project
// horsepower and active patterns that the reports show too.
#include "insitu/econ/ecoinp_steps.h"

namespace insitu {

void add_facilities(ECOPAR& e, EcoinpWork& w) {
  // The peaks are yearly volumes in thousands: peak / 365 is a daily rate
  // in thousands, so the capital comes out in M$.
  w.WTCAP = e.UWTRT * w.PKWINJ / 365;
  w.WGCAP = e.UWGAS * w.PKAIR / 365;
  w.CPCAP = e.UPLANT * w.PKOIL / 365;
  w.TFCAP = w.WTCAP + w.WGCAP + w.CPCAP;
  if (w.NTANG != 0) return;  // the deck's tangible capital holds the facilities
  e.JTANL(1) += 0.8f * 1000 * w.TFCAP;
  e.JTANM(1) += 1000 * w.TFCAP;
  e.JTANH(1) += 1.2f * 1000 * w.TFCAP;
}

float project_horsepower(float JKWH) { return JKWH / 365 / 24 * 0.94f / 0.746f; }

void add_compressors(ECOPAR& e, ANNCSH& csh) {
  float HPMAX = 0;  // the largest project horsepower so far
  for (std::int32_t I = 1; I <= e.NLIFE; ++I) {
    e.JWDSP(I) = e.JWAT(I) - e.JWINJ(I);
    csh.QAIRD(I) = e.JAIR(I) * 1000 / 365;
    const float HPI = project_horsepower(e.JKWH(I));
    e.CMPCST(I) = 0.0f;
    if (HPI >= HPMAX) {
      e.CMPCST(I) = (HPI - HPMAX) * e.UCOMP;
      HPMAX = HPI;
    }
  }
}

Years count_active_patterns(const ECOPAR& e, std::int32_t PLIFE) {
  Years active("ACTPAT");
  float ACTPAT = 0;  // patterns active in the year
  for (std::int32_t I = 1; I <= e.NLIFE; ++I) {
    ACTPAT = ACTPAT + e.PATINI(I) + e.PATZON(I);
    if (I > PLIFE) ACTPAT = ACTPAT - e.PATINI(I - PLIFE) - e.PATZON(I - PLIFE);
    active(I) = ACTPAT;
  }
  return active;
}

}  // namespace insitu
