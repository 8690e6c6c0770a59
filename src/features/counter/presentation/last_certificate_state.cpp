/*
 * Picks one certificate out of the cubit's list by position and asks the page to close when a
 * requested load ends without it. load() raises a flag, and onState() lowers it at the first
 * success or failure, so one load leads to at most one close request.
 */
#include "features/counter/presentation/last_certificate_state.h"

#include "features/counter/presentation/counter_cubit.h"

namespace tamsel {

using namespace counter;

LastCertificateState::LastCertificateState(QObject *parent) : QObject(parent) {}

void LastCertificateState::setCubit(CounterCubit *cubit)
{
    if (m_cubit == cubit)
        return;
    // Without this the previous cubit's states would still reach onState().
    QObject::disconnect(m_connection);
    m_cubit = cubit;
    if (m_cubit)
        m_connection = connect(m_cubit, &Cubit::stateChanged, this, &LastCertificateState::onState);
    emit cubitChanged();
    emit changed();
}

void LastCertificateState::setNumber(int number)
{
    if (m_number == number)
        return;
    m_number = number;
    emit changed();
}

// The number is a zero-based index: with 3 certificates, 0 to 2 pass.
bool LastCertificateState::hasCertificate() const
{
    return m_cubit && m_number >= 0 && m_number < m_cubit->certificates().size();
}

QString LastCertificateState::image() const
{
    return hasCertificate() ? m_cubit->certificates().at(m_number).image : QString();
}

int LastCertificateState::days() const
{
    return hasCertificate() ? m_cubit->certificates().at(m_number).days : 0;
}

void LastCertificateState::load()
{
    if (!m_cubit)
        return;
    // Raised before the call, so that a state emitted during it already counts.
    m_asked = true;
    m_cubit->loadCertificates();
}

void LastCertificateState::onState()
{
    emit changed();
    if (!m_asked || !m_cubit)
        return;
    if (!m_cubit->isIn<GetCertificatesSuccess>() && !m_cubit->isIn<GetCertificatesFailure>())
        return;
    m_asked = false;
    if (!hasCertificate())
        emit closeRequested();
}

} // namespace tamsel
