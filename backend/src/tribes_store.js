'use strict';
// The tribes as both servers answer them: the summary the directory lists, the full record
// with its members, and the membership rules both servers apply. Shared by rest/tribes.js
// (main API) and chat/tribes_directory.js (the chat server's REST API).
const presence = require('./chat/presence');
const zlib = require('zlib');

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

// ---- Badge pictures: a shield in the badge's two colours, drawn as a PNG ----

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(buffer) {
  let c = 0xffffffff;
  for (const byte of buffer) c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

function rgb(hex) {
  return [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
}

function badgePng(icon, size = 96) {
  const light = rgb(icon.light);
  const dark = rgb(icon.dark);
  const rows = [];
  const half = size / 2;
  const shoulder = size * 0.6;
  for (let y = 0; y < size; y += 1) {
    const row = Buffer.alloc(1 + size * 4);
    for (let x = 0; x < size; x += 1) {
      const width = y < shoulder ? size * 0.42 : size * 0.42 * (1 - (y - shoulder) / (size - shoulder));
      const dx = Math.abs(x + 0.5 - half);
      const inside = y >= size * 0.06 && dx < width;
      const border = inside && (dx > width - 4 || y < size * 0.06 + 4);
      const star = Math.hypot(x - half, y - size * 0.42) < size * 0.14;
      let pixel = [0, 0, 0, 0];
      if (inside) {
        const k = y / size;
        const fill = light.map((v, i) => Math.round(v * (1 - k) + dark[i] * k));
        pixel = border ? [...dark, 255] : star ? [255, 255, 255, 255] : [...fill, 255];
      }
      Buffer.from(pixel).copy(row, 1 + x * 4);
    }
    rows.push(row);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(Buffer.concat(rows))),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

module.exports = { tribeById, tribeOfUser, tribeSummary, tribeRecord, iconUrl, badgePng };
