#include "StampaScheda.h"

// Placeholder until the printing layer lands: every print reports a printer problem.
namespace vorteno {

EsitoStampa StampaScheda(ServizioStampante &, DatiScheda &, const Modulo1 &)
{
    return EsitoStampa::ProblemaStampa;
}

const char *messaggioEsito(EsitoStampa esito)
{
    switch (esito) {
    case EsitoStampa::Stampata:
        return "";
    case EsitoStampa::FontMancante:
        return "Devi installare il font Courier o il font Courier New";
    case EsitoStampa::ProblemaStampa:
        return "Problema di stampa nella stampante utilizzata.";
    }
    return "";
}

std::unique_ptr<ServizioStampante> stampantePredefinita()
{
    return nullptr;
}

} // namespace vorteno
