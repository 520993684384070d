#include "criteria/criteria_texts.hpp"

namespace tensor3d::criteria {

std::string_view criterionName(Criterion criterion) {
  switch (criterion) {
    case Criterion::vonMises: return "von Mises";
    case Criterion::tresca: return "Tresca";
    case Criterion::rankine: return "Esfuerzo normal m\u00E1ximo";
    case Criterion::coulombMohr: return "Coulomb\u2013Mohr";
    case Criterion::modifiedMohr: return "Mohr modificado";
    case Criterion::druckerPrager: return "Drucker\u2013Prager";
    case Criterion::mohrCoulomb: return "Mohr\u2013Coulomb";
  }
  return {};
}

std::string_view materialGroupName(MaterialGroup group) {
  switch (group) {
    case MaterialGroup::ductile: return "Materiales d\u00FActiles (aceros, aluminios, cobre)";
    case MaterialGroup::brittle:
      return "Materiales fr\u00E1giles (fundiciones, cer\u00E1micas, vidrio)";
    case MaterialGroup::pressureSensitive:
      return "Suelos, rocas y hormig\u00F3n (sensibles a la presi\u00F3n)";
  }
  return {};
}

std::string_view materialGroupShortName(MaterialGroup group) {
  switch (group) {
    case MaterialGroup::ductile: return "d\u00FActiles";
    case MaterialGroup::brittle: return "fr\u00E1giles";
    case MaterialGroup::pressureSensitive: return "suelos y rocas";
  }
  return {};
}

std::string_view noFactorText(NoFactor reason) {
  switch (reason) {
    case NoFactor::none: return {};
    case NoFactor::notGiven: return "faltan resistencias";
    case NoFactor::strengthRefused: return "resistencia no v\u00E1lida";
    case NoFactor::strainOnly: return "problema de deformaciones, sin esfuerzos";
    case NoFactor::notFinite: return "esfuerzos no finitos";
    case NoFactor::noStress: return "sin esfuerzos";
    case NoFactor::noShear: return "estado hidrost\u00E1tico, sin cortante";
    case NoFactor::missingTensionStrength:
      return "hay tracci\u00F3n y falta la resistencia a tracci\u00F3n";
    case NoFactor::missingCompressionStrength:
      return "hay compresi\u00F3n y falta la resistencia a compresi\u00F3n";
    case NoFactor::neverReached: return "la carga proporcional no alcanza el l\u00EDmite";
  }
  return {};
}

std::string_view strengthText(StrengthName strength) {
  switch (strength) {
    case StrengthName::yield: return "la resistencia de fluencia";
    case StrengthName::tension: return "la resistencia a tracci\u00F3n";
    case StrengthName::compression: return "la resistencia a compresi\u00F3n";
    case StrengthName::cohesion: return "la cohesi\u00F3n";
    case StrengthName::friction: return "el \u00E1ngulo de fricci\u00F3n";
  }
  return {};
}

std::string refusalText(const StrengthRefusal& refusal) {
  std::string text(strengthText(refusal.strength));
  switch (refusal.cause) {
    case RefusalCause::notFinite: text += " debe ser un n\u00FAmero finito"; break;
    case RefusalCause::notPositive: text += " debe ser mayor que cero"; break;
    case RefusalCause::notANumber:
      text += " debe ser un solo n\u00FAmero, sin unidades ni espacios";
      break;
    case RefusalCause::frictionRange:
      text += " debe estar entre 0 y 90 grados, sin llegar a 90";
      break;
  }
  return text;
}

std::string unpairedText(std::string_view cohesionName, std::string_view frictionName) {
  std::string text(cohesionName);
  text += " y ";
  text += frictionName;
  text += " van juntas: ";
  text += criterionName(Criterion::mohrCoulomb);
  text += " necesita las dos";
  return text;
}

std::string unpairedFieldsText() {
  return unpairedText(strengthText(StrengthName::cohesion), "la fricci\u00F3n");
}

}  // namespace tensor3d::criteria
