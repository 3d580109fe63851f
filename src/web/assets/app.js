// The page of `hilalix serve`: three views over the program's JSON API.
// Every number comes from the API; this script only lays it out.
'use strict';

const pageParams = new URLSearchParams(location.search);
const selfTest = pageParams.get('selftest') === '1';
const pageErrors = [];
window.addEventListener('error', (e) => pageErrors.push(String(e.message)));
window.addEventListener('unhandledrejection', (e) => pageErrors.push(String(e.reason)));
const consoleError = console.error.bind(console);
console.error = (...args) => { pageErrors.push(args.join(' ')); consoleError(...args); };

async function api(path, params) {
  const query = new URLSearchParams();
  for (const [k, v] of Object.entries(params || {})) if (v !== '' && v !== undefined && v !== null) query.set(k, v);
  const response = await fetch(path + (query.toString() ? '?' + query : ''));
  const text = await response.text();
  let body;
  try { body = JSON.parse(text); } catch (e) { body = text; }
  if (!response.ok) {
    const message = body && body.error ? body.error + (body.parameter ? ' (' + body.parameter + ')' : '') : response.statusText;
    throw new Error(message);
  }
  return body;
}

function element(tag, attributes, ...children) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attributes || {})) e.setAttribute(k, v);
  for (const c of children) e.append(c instanceof Node ? c : document.createTextNode(String(c)));
  return e;
}

function setStatus(id, text, isError) {
  const s = document.getElementById(id);
  s.textContent = text;
  s.classList.toggle('error', !!isError);
}

function today() { return new Date().toISOString().slice(0, 10); }

function shiftDate(iso, days) {
  const d = new Date(iso + 'T12:00:00Z');
  d.setUTCDate(d.getUTCDate() + days);
  return d.toISOString().slice(0, 10);
}

function formatValue(v) {
  if (v === null || v === undefined) return '';
  if (typeof v === 'number') return Number.isInteger(v) ? String(v) : v.toFixed(Math.abs(v) < 10 ? 3 : 2);
  if (typeof v === 'boolean') return v ? 'yes' : 'no';
  if (typeof v === 'object') return JSON.stringify(v);
  return String(v);
}

// A table of objects: one column per key that any row has (nested objects
// flattened as "key.sub").
function flatten(object, prefix, out) {
  for (const [k, v] of Object.entries(object)) {
    const key = prefix ? prefix + '.' + k : k;
    if (v && typeof v === 'object' && !Array.isArray(v)) flatten(v, key, out); else out[key] = v;
  }
  return out;
}

function objectTable(rows, columns) {
  const flat = rows.map((r) => flatten(r, '', {}));
  const keys = columns || [...new Set(flat.flatMap((r) => Object.keys(r)))].filter((k) => !Array.isArray(flat[0][k]));
  const table = element('table', {}, element('tr', {}, ...keys.map((k) => element('th', {}, k))));
  for (const r of flat) table.append(element('tr', {}, ...keys.map((k) => element('td', {}, formatValue(r[k])))));
  return element('div', { class: 'scroll' }, table);
}

function keyValueTable(object) {
  const table = element('table');
  for (const [k, v] of Object.entries(flatten(object, '', {}))) {
    if (Array.isArray(v)) continue;
    table.append(element('tr', {}, element('th', {}, k), element('td', {}, formatValue(v))));
  }
  return table;
}

// The first value any of these keys has, at the top of the answer or in a row.
function pick(answer, keys) {
  for (const k of keys) if (answer[k] !== undefined && answer[k] !== null) return answer[k];
  for (const row of answer.records || [])
    for (const k of keys) if (row[k] !== undefined && row[k] !== null) return row[k];
  return null;
}

function eveningSummary(answer) {
  const quantities = [
    ['Sunset', ['sunset_local', 'sunset', 'sunset_ut']],
    ['Moonset', ['moonset_local', 'moonset', 'moonset_ut']],
    ['Lag (min)', ['lag_min']],
    ['Age at sunset (h)', ['age_at_sunset_h', 'age_h']],
    ['ARCL (deg)', ['arcl_deg']],
    ['ARCV (deg)', ['arcv_deg', 'yallop_arcv_deg']],
    ['DAZ (deg)', ['daz_deg']],
    ['W (arcmin)', ['width_arcmin', 'w_arcmin']],
  ];
  const table = element('table');
  for (const [label, keys] of quantities) {
    const v = pick(answer, keys);
    table.append(element('tr', {}, element('th', {}, label), element('td', {}, v === null ? '-' : formatValue(v))));
  }
  return table;
}

function verdictTable(answer) {
  const table = element('table', {}, element('tr', {}, element('th', {}, 'Criterion'), element('th', {}, 'Verdict')));
  for (const row of answer.records || [])
    table.append(element('tr', {}, element('td', {}, row.criterion), element('td', {}, row.text || formatValue(row.verdict))));
  return table;
}

// ---- Views
function showView(name) {
  for (const b of document.querySelectorAll('nav button')) b.classList.toggle('active', b.dataset.view === name);
  for (const v of document.querySelectorAll('.view')) v.classList.toggle('active', v.id === 'view-' + name);
  if (name === 'map') map.invalidateSize();
}
for (const button of document.querySelectorAll('nav button'))
  button.addEventListener('click', () => showView(button.dataset.view));

// ---- The evening's zone map
const map = L.map('map', { crs: L.CRS.EPSG4326, attributionControl: false, worldCopyJump: false, minZoom: 1, maxZoom: 7 });
map.fitBounds([[-60, -180], [75, 180]]);
let zoneLayer = null;
let coastLayer = null;
const mapDate = document.getElementById('map-date');
const mapCriterion = document.getElementById('map-criterion');
const mapResolution = document.getElementById('map-resolution');
mapDate.value = /^\d{4}-\d{2}-\d{2}$/.test(pageParams.get('date') || '') ? pageParams.get('date') : today();
if (['2', '1', '0.5', '0.25'].includes(pageParams.get('resolution'))) mapResolution.value = pageParams.get('resolution');

async function loadCoastlines() {
  const coast = await api('/api/coastlines');
  coastLayer = L.geoJSON(coast, { style: { color: '#3c4a57', weight: 0.8, opacity: 0.9 }, interactive: false }).addTo(map);
}

async function loadCriteria() {
  const answer = await api('/api/visibility', { lat: '21.4225', lon: '39.8262', date: mapDate.value, criterion: 'all' });
  mapCriterion.replaceChildren();
  const rows = answer.records;
  for (const row of rows) mapCriterion.append(element('option', { value: row.criterion_id }, row.criterion_id + ' ' + row.criterion));
  const asked = rows.find((r) => String(r.criterion_id) === pageParams.get('criterion'));
  const preferred = asked || rows.find((r) => /Yallop/.test(r.criterion)) || rows[0];
  mapCriterion.value = preferred.criterion_id;
}

async function loadZones() {
  setStatus('map-status', 'Computing the map...');
  // The address names the map shown, so that it can be kept and shared.
  const shown = new URLSearchParams({ date: mapDate.value, criterion: mapCriterion.value, resolution: mapResolution.value });
  if (selfTest) shown.set('selftest', '1');
  history.replaceState(null, '', '?' + shown);
  try {
    const zones = await api('/api/map', { date: mapDate.value, criterion: mapCriterion.value, resolution: mapResolution.value });
    if (zoneLayer) zoneLayer.remove();
    zoneLayer = L.geoJSON(zones, {
      interactive: false,
      style: (f) => ({ color: f.properties.fill, weight: 0, fillColor: f.properties.fill, fillOpacity: 0.55 }),
    }).addTo(map);
    if (coastLayer) coastLayer.bringToFront();
    const legend = document.getElementById('map-legend');
    legend.replaceChildren();
    for (const f of zones.features)
      legend.append(element('li', {}, element('span', { class: 'swatch', style: 'background:' + f.properties.fill }), f.properties.label));
    const points = zones.features.length ? zones.features[0].properties.grid_points : 0;
    setStatus('map-status', zones.features.length ? points + ' grid points' : 'No zone: the crescent is not visible anywhere on this evening');
    return zones;
  } catch (e) {
    setStatus('map-status', e.message, true);
    throw e;
  }
}

async function showPoint(latlng) {
  const lat = latlng.lat.toFixed(3), lon = (((latlng.lng + 180) % 360 + 360) % 360 - 180).toFixed(3);
  const popup = L.popup({ maxWidth: 420, maxHeight: 340 }).setLatLng(latlng).setContent('Computing...').openOn(map);
  try {
    const answer = await api('/api/visibility', { lat, lon, date: mapDate.value, criterion: 'all' });
    const box = element('div', { class: 'popup' }, element('h3', {}, lat + ', ' + lon + ' on ' + mapDate.value));
    if (answer.no_sunset) box.append(element('p', {}, 'No sunset at this place on this evening.'));
    box.append(eveningSummary(answer), verdictTable(answer));
    popup.setContent(box);
    return box;
  } catch (e) {
    popup.setContent(e.message);
    throw e;
  }
}

map.on('click', (e) => { showPoint(e.latlng).catch(() => {}); });
document.getElementById('map-prev').addEventListener('click', () => { mapDate.value = shiftDate(mapDate.value, -1); loadZones().catch(() => {}); });
document.getElementById('map-next').addEventListener('click', () => { mapDate.value = shiftDate(mapDate.value, 1); loadZones().catch(() => {}); });
for (const control of [mapDate, mapCriterion, mapResolution]) control.addEventListener('change', () => loadZones().catch(() => {}));

// ---- A place's evening
const placeDate = document.getElementById('place-date');
placeDate.value = today();
function placeParams(nameId, latId, lonId) {
  const name = document.getElementById(nameId).value.trim();
  if (name) return { place: name };
  return { lat: document.getElementById(latId).value.trim(), lon: document.getElementById(lonId).value.trim() };
}
document.getElementById('place-form').addEventListener('submit', async (event) => {
  event.preventDefault();
  const where = placeParams('place-name', 'place-lat', 'place-lon');
  const result = document.getElementById('place-result');
  setStatus('place-status', 'Computing...');
  try {
    const [evening, moon] = await Promise.all([
      api('/api/visibility', { ...where, date: placeDate.value, criterion: 'all' }),
      api('/api/moon', { ...where, at: placeDate.value + 'T19:00' }),
    ]);
    result.replaceChildren(
      element('h2', {}, 'The evening'), eveningSummary(evening),
      element('h2', {}, 'The criteria compared'), objectTable(evening.records, ['criterion_id', 'criterion', 'text', 'compared']),
      element('h2', {}, 'The Moon at 19:00 local time'), keyValueTable(moon.records[0]));
    setStatus('place-status', '');
  } catch (e) {
    setStatus('place-status', e.message, true);
  }
});

// ---- The calendar
document.getElementById('calendar-form').addEventListener('submit', async (event) => {
  event.preventDefault();
  const params = { year_ah: document.getElementById('calendar-year').value, basis: document.getElementById('calendar-basis').value };
  const place = document.getElementById('calendar-place').value.trim();
  if (place) params.place = place;
  const result = document.getElementById('calendar-result');
  const ics = document.getElementById('calendar-ics');
  ics.href = '/api/calendar.ics?' + new URLSearchParams(params);
  setStatus('calendar-status', 'Computing...');
  try {
    const calendar = await api('/api/calendar', params);
    const parts = [];
    for (const [key, value] of Object.entries(calendar))
      if (Array.isArray(value) && value.length && typeof value[0] === 'object') parts.push(element('h2', {}, key), objectTable(value));
    result.replaceChildren(...parts);
    setStatus('calendar-status', '');
  } catch (e) {
    setStatus('calendar-status', e.message, true);
  }
});

// ---- Start: ?view=place or ?view=calendar opens that view with the
// address's values (place, lat, lon, date; year_ah, basis), so that an
// evening or a calendar can be kept as a link.
function openViewFromAddress() {
  const view = pageParams.get('view');
  const set = (id, key) => { if (pageParams.get(key)) document.getElementById(id).value = pageParams.get(key); };
  if (view === 'place') {
    set('place-name', 'place'); set('place-lat', 'lat'); set('place-lon', 'lon'); set('place-date', 'date');
    showView('place');
    document.getElementById('place-form').requestSubmit();
  } else if (view === 'calendar') {
    set('calendar-year', 'year_ah'); set('calendar-place', 'place'); set('calendar-basis', 'basis');
    showView('calendar');
    document.getElementById('calendar-form').requestSubmit();
  }
}
openViewFromAddress();

// ---- The map, and the self-test a browser test asks for with ?selftest=1
async function start() {
  await Promise.all([loadCoastlines(), loadCriteria()]);
  const zones = await loadZones();
  if (!selfTest) return;
  const target = L.latLng(21.4, 39.8);
  const point = map.latLngToContainerPoint(target);
  const rect = map.getContainer().getBoundingClientRect();
  const x = rect.left + point.x, y = rect.top + point.y;
  const under = document.elementFromPoint(x, y) || map.getContainer();
  for (const type of ['mousedown', 'mouseup', 'click'])
    under.dispatchEvent(new MouseEvent(type, { clientX: x, clientY: y, bubbles: true, cancelable: true, view: window, button: 0 }));
  await new Promise((resolve) => setTimeout(resolve, 50));
  for (let i = 0; i < 100 && !document.querySelector('.leaflet-popup .popup'); ++i) await new Promise((r) => setTimeout(r, 50));
  const popup = document.querySelector('.leaflet-popup .popup');
  const report = {
    zones: zones.features.length,
    coastlines: coastLayer ? coastLayer.getLayers().length : 0,
    popup: popup ? popup.textContent : null,
    errors: pageErrors,
  };
  document.body.append(element('pre', { id: 'selftest' }, 'SELFTEST ' + JSON.stringify(report)));
}
start().catch((e) => {
  pageErrors.push(String(e));
  if (selfTest) document.body.append(element('pre', { id: 'selftest' }, 'SELFTEST ' + JSON.stringify({ errors: pageErrors })));
});
