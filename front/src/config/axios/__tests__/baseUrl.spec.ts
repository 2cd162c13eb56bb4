import { afterEach, describe, expect, it, vi } from 'vitest'

vi.mock('element-plus', () => import('./elementPlusMock'))

afterEach(() => {
  localStorage.clear()
  vi.resetModules()
})

describe('REST base', () => {
  it('is the stored server address followed by /admin-api, read once at load', async () => {
    localStorage.setItem('fullServerIP', 'http://127.0.0.1:48080')
    const { config } = await import('../config')
    expect(config.base_url).toBe('http://127.0.0.1:48080/admin-api')
    localStorage.setItem('fullServerIP', 'http://10.0.0.9:48080')
    expect(config.base_url).toBe('http://127.0.0.1:48080/admin-api')
  })

  it('is /admin-api alone when no address is stored', async () => {
    const { config } = await import('../config')
    expect(config.base_url).toBe('/admin-api')
  })

  it('is the base of the shared client', async () => {
    localStorage.setItem('fullServerIP', 'https://exam.example')
    const { service } = await import('../service')
    expect(service.defaults.baseURL).toBe('https://exam.example/admin-api')
    expect(service.defaults.timeout).toBe(999999999)
    expect(service.defaults.withCredentials).toBe(false)
  })
})
