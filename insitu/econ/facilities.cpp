// The facilities and compressors of ECOINP: the facilities capital, the water
// disposal, the air injection rate and the compressor capital; the yearly
// energy of a compressor and its inverse, the project horsepower; and the
// active patterns that the reports show too.
#include "insitu/econ/ecoinp_steps.h"

#include "econlib/money.h"
#include "insitu/field_units.h"

namespace insitu {

void add_facilities(ECOPAR& e, EcoinpWork& w) {
  // The peaks are yearly volumes in thousands: a peak over the days of the
  // year is a daily rate in thousands, so the capital comes out in M$.
  w.WTCAP = e.UWTRT * w.PKWINJ / DAYS_PER_YEAR;
  w.WGCAP = e.UWGAS * w.PKAIR / DAYS_PER_YEAR;
  w.CPCAP = e.UPLANT * w.PKOIL / DAYS_PER_YEAR;
  w.TFCAP = w.WTCAP + w.WGCAP + w.CPCAP;
  if (w.NTANG != 0) return;  // the deck's tangible capital holds the facilities
  e.JTANL(1) += 0.8f * econlib::DOLLARS_PER_M * w.TFCAP;
  e.JTANM(1) += econlib::DOLLARS_PER_M * w.TFCAP;
  e.JTANH(1) += 1.2f * econlib::DOLLARS_PER_M * w.TFCAP;
}

namespace {

// The efficiency of the electric motors that drive the compressors.
constexpr float MOTOR_EFFICIENCY = 0.94f;

}  // namespace

float find_yearly_energy(float HP) { return HP * HOURS_PER_YEAR / MOTOR_EFFICIENCY * KW_PER_HP; }

float project_horsepower(float JKWH) {
  return JKWH / DAYS_PER_YEAR / HOURS_PER_DAY * MOTOR_EFFICIENCY / KW_PER_HP;
}

void add_compressors(ECOPAR& e, ANNCSH& csh) {
  float HPMAX = 0;  // the largest project horsepower so far
  for (std::int32_t I = 1; I <= e.NLIFE; ++I) {
    e.JWDSP(I) = e.JWAT(I) - e.JWINJ(I);
    csh.QAIRD(I) = e.JAIR(I) * 1000 / DAYS_PER_YEAR;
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
