// The catalogue's endpoints have the console's shared shape (signed in, the right, the envelope).
export { consoleRoute as route, jsonBody as body, type Json } from '../../endpoints.js';
