#pragma once
#include <vector>
#include "coreexport.h"

// Plane cross-sections: area, centroid, distance to the extreme fibre, moment of inertia about
// the horizontal centroidal axis, section modulus, and the parallel-axis combination of parts.
// Units are consistent (mm, mm2, mm4, mm3); a section whose modulus or combined centroid would
// divide by zero raises GeneralException.
class CORE_API KtGeo2D {
public:
    virtual ~KtGeo2D();

    virtual float CalculateYmax() const { return 0.0f; }
    virtual float CalculateYc() const { return 0.0f; }
    virtual float CalculateZc() const { return 0.0f; }
    virtual float CalculateArea() const { return 0.0f; }
    virtual float CalculateMomentOfInertiaOfYc() const { return 0.0f; }

    // inertia / Ymax
    float CalculateSectionModulus() const;
    // About an axis at distance d from the centroid: area * d^2 + own inertia.
    float CalculateMomentOfInertia(float d) const;
    // Sum(areas[i] * offsets[i]) / Sum(areas[i]); both vectors of one length, positive total area.
    static float CalculateCentroidOfCombinedSection(std::vector<float> areas, std::vector<float> offsets);
    static float CalculateInertiaOfCombinedSection(std::vector<float> inertias);
};

class CORE_API KtGeoRectangle : public KtGeo2D {
public:
    KtGeoRectangle() = default;
    KtGeoRectangle(float b, float h) : b_(b), h_(h) {}
    float CalculateYmax() const override;
    float CalculateZc() const override;
    float CalculateArea() const override;
    float CalculateMomentOfInertiaOfYc() const override;

private:
    float b_ = 0.0f;  // width
    float h_ = 0.0f;  // height
};

class CORE_API KtGeoCircle : public KtGeo2D {
public:
    KtGeoCircle() = default;
    explicit KtGeoCircle(float d) : d_(d) {}
    float CalculateYmax() const override;
    float CalculateZc() const override { return 0.0f; }
    float CalculateArea() const override;
    float CalculateMomentOfInertiaOfYc() const override;

private:
    float d_ = 0.0f;  // diameter
};

class CORE_API KtGeoCircleRing : public KtGeo2D {
public:
    KtGeoCircleRing() = default;
    KtGeoCircleRing(float outer, float inner) : D_(outer), d_(inner) {}
    float CalculateYmax() const override;
    float CalculateZc() const override { return 0.0f; }
    float CalculateArea() const override;
    float CalculateMomentOfInertiaOfYc() const override;

private:
    float D_ = 0.0f;  // outer diameter
    float d_ = 0.0f;  // inner diameter
};

// Part 1 (b1 x h1) stands on part 2 (b2 x h2); offsets are measured upward from the centroid of
// part 2. Its own area answers 0: callers add the areas of the parts.
class CORE_API KtGeoTshapedSteelSection : public KtGeo2D {
public:
    KtGeoTshapedSteelSection();
    KtGeoTshapedSteelSection(float b1, float h1, float b2, float h2);
    float CalculateYmax() const override;
    float CalculateMomentOfInertiaOfYc() const override;

private:
    float b1_ = 0.0f, h1_ = 0.0f, b2_ = 0.0f, h2_ = 0.0f;
    KtGeoRectangle part1_, part2_;
    std::vector<float> areas_, offsets_;
};
