'use strict';
// The tribes as both servers answer them: the summary the directory lists, the full record
// with its members, and the membership rules both servers apply. Shared by rest/tribes.js
// (main API) and chat/tribes_directory.js (the chat server's REST API).
const presence = require('./chat/presence');

function tribeById(store, id) {
  return store.tribes.find((t) => t.id === String(id)) || null;
}

// The tribe a user belongs to, or null.
function tribeOfUser(store, userId) {
  return store.tribes.find((t) => t.members.some((m) => m.user_id === Number(userId))) || null;
}

function totalCups(store, tribe) {
  return tribe.members.reduce((sum, m) => sum + ((store.userById(m.user_id) || {}).challenge_cups || 0), 0);
}

function iconUrl(origin, iconId) {
  return `${origin}/static/tribe-icons/${iconId}.png`;
}

// The summary of a tribe (directory card, best tribes, the profile's tribe_data).
function tribeSummary(store, tribe, origin, viewer) {
  const requested = Boolean(viewer) && store.tribeRequests.some(
    (r) => r.tribe_id === tribe.id && r.user_id === viewer.id && r.status === 'pending');
  return {
    id: tribe.id,
    name: tribe.name,
    description: tribe.description,
    location: tribe.location,
    icon: iconUrl(origin, tribe.icon_id),
    invitation_type: tribe.invitation_type,
    tribe_chef: String(tribe.tribe_chef),
    created_at: tribe.created_at,
    updated_at: tribe.updated_at,
    invitation_code: null,
    identifier: tribe.identifier,
    member_count: String(tribe.member_count),
    current_tribe_members_count: String(tribe.members.length),
    number_of_cups: tribe.required_cups_count,
    required_cups_count: String(tribe.required_cups_count),
    total_cups: totalCups(store, tribe),
    is_requested: requested,
  };
}

function titleName(store, titleId) {
  const title = store.tribeTitles.find((t) => t.id === titleId);
  return title ? title.name : null;
}

// The full record of a tribe as `viewer` sees it.
function tribeRecord(store, tribe, origin, viewer) {
  const isLeader = viewer && viewer.id === tribe.tribe_chef;
  const isMember = viewer && tribe.members.some((m) => m.user_id === viewer.id);
  const full = tribe.members.length >= tribe.member_count;
  return {
    id: tribe.id,
    name: tribe.name,
    description: tribe.description,
    location: tribe.location,
    icon: iconUrl(origin, tribe.icon_id),
    icon_id: String(tribe.icon_id),
    invitation_type: tribe.invitation_type,
    required_cups_count: tribe.required_cups_count,
    tribe_chef: String(tribe.tribe_chef),
    created_at: tribe.created_at,
    updated_at: tribe.updated_at,
    invitation_code: null,
    chat_enabled: '1',
    identifier: tribe.identifier,
    can_accept_decline_requests: Boolean(isLeader),
    can_edit_tribe: Boolean(isLeader),
    can_join: !isMember && !full && !tribeOfUser(store, viewer ? viewer.id : -1),
    current_tribe_members_count: tribe.members.length,
    member_count: tribe.member_count,
    total_cups: totalCups(store, tribe),
    connected_users_count: String(presence.connected(store, tribe.id).length),
    tribe_blocking_settings: { join_old_leave_tribe_after: '3', join_new_leave_tribe_after: '1' },
    members: tribe.members.map((m) => {
      const user = store.userById(m.user_id);
      return {
        id: m.id,
        tribe_id: tribe.id,
        user_id: String(m.user_id),
        is_banned: '0',
        created_at: m.created_at,
        updated_at: m.created_at,
        title_name: titleName(store, m.title_id),
        edit_tribe: m.user_id === tribe.tribe_chef,
        accept_reject_join_requests: m.user_id === tribe.tribe_chef,
        is_owner: m.user_id === tribe.tribe_chef,
        member_image: user && user.picture ? user.picture : null,
        user: user ? {
          id: user.id, first_name: user.first_name, user_name: user.user_name, challenge_cups: user.challenge_cups,
        } : null,
      };
    }),
    connected_members: presence.connected(store, tribe.id),
    allowed_actions: {
      edit_tribe: Boolean(isLeader),
      accept_reject_join_requests: Boolean(isLeader),
      pin_message: Boolean(isLeader),
      can_send_voice_message: Boolean(isMember),
      can_promote_member_title: Boolean(isLeader),
      can_reduce_member_title: Boolean(isLeader),
      can_remove_member: Boolean(isLeader),
      can_send_message_to_members: Boolean(isLeader),
      can_send_image_messages: Boolean(isMember),
    },
  };
}

module.exports = { tribeById, tribeOfUser, tribeSummary, tribeRecord, iconUrl };
