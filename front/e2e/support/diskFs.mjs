// Answers the host shim's file operations from the exam room's drive root, so that a page in a
// plain browser sees the files the agent double downloads and packs (D:\… → <driveRoot>/D/…).
// Install before the first navigation: the init script hands the shim its `responses`.

import { mkdir, readdir, readFile, rm, stat, writeFile } from 'node:fs/promises'
import { dirname } from 'node:path'

import { examRoomLibrary } from './examRoom.mjs'

const ENOENT_TEXT = 'No such file or directory (os error 2)'

/**
 * Serves fs|read_file, read_text_file, read_dir, exists, mkdir, write_file, write_text_file, remove
 * and opener|reveal_item_in_dir for absolute drive paths from `driveRoot`. Every answered call is
 * kept in `operations`.
 */
export async function attachDiskFs(context, driveRoot) {
  const { mapDrivePath } = await examRoomLibrary()
  const operations = []
  const local = (path) => mapDrivePath(driveRoot, path)
  const handlers = {
    async read_file({ path }) {
      return (await readFile(local(path))).toString('base64')
    },
    async read_text_file({ path }) {
      return (await readFile(local(path))).toString('base64')
    },
    async read_dir({ path }) {
      const entries = await readdir(local(path), { withFileTypes: true })
      return entries.map((entry) => ({
        name: entry.name,
        isDirectory: entry.isDirectory(),
        isFile: entry.isFile(),
        isSymlink: entry.isSymbolicLink(),
      }))
    },
    async exists({ path }) {
      return stat(local(path)).then(
        () => true,
        () => false,
      )
    },
    async mkdir({ path, options }) {
      await mkdir(local(path), { recursive: options?.recursive === true })
      return null
    },
    async write_file({ path, options }, body) {
      const target = local(path)
      await mkdir(dirname(target), { recursive: true })
      await writeFile(target, Buffer.from(body ?? '', 'base64'), {
        flag: options?.append === true ? 'a' : 'w',
      })
      return null
    },
    // The host only checks that the item exists before handing it to the file manager.
    async reveal_item_in_dir({ path }) {
      await stat(local(path))
      return null
    },
    async remove({ path, options }) {
      const target = local(path)
      await stat(target) // a missing path fails as the host's does
      await rm(target, { recursive: options?.recursive === true })
      return null
    },
  }
  handlers.write_text_file = handlers.write_file

  await context.exposeBinding('__kestrovaDiskFs', async (_source, operation, args, body) => {
    operations.push({ operation, path: args.path })
    try {
      return { ok: true, value: await handlers[operation](args, body) }
    } catch (error) {
      const text = error?.code === 'ENOENT' ? ENOENT_TEXT : String(error?.message ?? error)
      return { ok: false, error: `failed to ${operation.replace('_', ' ')} \`${args.path}\`: ${text}` }
    }
  })
  await context.addInitScript((names) => {
    const toBase64 = (bytes) => {
      let text = ''
      for (const byte of bytes) text += String.fromCharCode(byte)
      return btoa(text)
    }
    const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0))
    const responses = {}
    for (const name of names) {
      const facility = name === 'reveal_item_in_dir' ? 'opener' : 'fs'
      responses[`${facility}|${name}`] = {
        answer: async ({ args, payload }) => {
          const reply = await window.__kestrovaDiskFs(
            name,
            args,
            payload ? toBase64(payload) : undefined,
          )
          if (!reply.ok) throw reply.error
          if (name === 'read_file') return fromBase64(reply.value)
          if (name === 'read_text_file') return new TextDecoder().decode(fromBase64(reply.value))
          return reply.value
        },
      }
    }
    const options = window.__KESTROVA_SHIM_OPTIONS__ ?? {}
    window.__KESTROVA_SHIM_OPTIONS__ = {
      ...options,
      responses: { ...options.responses, ...responses },
    }
  }, Object.keys(handlers))
  return { operations }
}
